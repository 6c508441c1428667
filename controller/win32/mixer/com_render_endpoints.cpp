// The system's render endpoints through COM: IMMDeviceEnumerator, IMMDevice and
// IAudioEndpointVolume behind the endpoint mixer's small interfaces.
#include <windows.h>
// windows.h first: the COM headers build on it.
#include <endpointvolume.h>
#include <mmdeviceapi.h>
#include <objbase.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/win32/com_pointer.h"
#include "controller/win32/mixer/render_endpoints.h"

namespace zorvik {

namespace {

// PKEY_Device_FriendlyName, spelt out so that no translation unit has to own its storage.
const PROPERTYKEY kFriendlyName = {
    {0xa45c254e, 0xdf1c, 0x4efd, {0x80, 0x20, 0x67, 0xd1, 0x46, 0xa8, 0x50, 0xe0}}, 14};

// One CoInitializeEx for the enumerator's life, undone only when it succeeded. A thread already
// in the multithreaded apartment refuses it and can still use the endpoints.
class ComApartment {
 public:
  // Asks for a single-threaded apartment. S_FALSE, when this thread already has one, counts as
  // success and is balanced by CoUninitialize. A refusal, such as from a thread already in the
  // multithreaded apartment, leaves nothing to undo.
  ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (initialised_) CoUninitialize();
  }

 private:
  bool initialised_;
};

// COM allocates the id string, so it is copied and then freed here. A failed call or a null string
// gives an empty result.
std::wstring ReadId(IMMDevice* device) {
  LPWSTR id = nullptr;
  if (FAILED(device->GetId(&id)) || id == nullptr) return L"";
  std::wstring result = id;
  CoTaskMemFree(id);
  return result;
}

// Only a string-typed value is taken. PropVariantClear runs on every path after PropVariantInit,
// so the value's memory is freed even when its type is unexpected.
std::wstring ReadFriendlyName(IMMDevice* device) {
  ComPointer<IPropertyStore> store;
  if (FAILED(device->OpenPropertyStore(STGM_READ, store.Out()))) return L"";
  PROPVARIANT value;
  PropVariantInit(&value);
  std::wstring name;
  if (SUCCEEDED(store->GetValue(kFriendlyName, &value)) && value.vt == VT_LPWSTR &&
      value.pwszVal != nullptr) {
    name = value.pwszVal;
  }
  PropVariantClear(&value);
  return name;
}

class ComEndpointVolume : public EndpointVolume {
 public:
  explicit ComEndpointVolume(ComPointer<IAudioEndpointVolume> volume) : volume_(std::move(volume)) {}

  // Level and SetLevel use the 0.0 to 1.0 scalar, not decibels, and return false when the call
  // fails.
  bool GetLevel(float& scalar) override {
    return SUCCEEDED(volume_->GetMasterVolumeLevelScalar(&scalar));
  }
  bool SetLevel(float scalar) override {
    return SUCCEEDED(volume_->SetMasterVolumeLevelScalar(scalar, nullptr));
  }
  bool GetMute(bool& muted) override {
    BOOL value = FALSE;
    // On failure, muted is left untouched.
    if (FAILED(volume_->GetMute(&value))) return false;
    muted = value != FALSE;
    return true;
  }
  bool SetMute(bool muted) override { return SUCCEEDED(volume_->SetMute(muted, nullptr)); }

 private:
  ComPointer<IAudioEndpointVolume> volume_;
};

class ComRenderEndpoint : public RenderEndpoint {
 public:
  // Each Id or FriendlyName call asks the device again, because nothing is cached.
  explicit ComRenderEndpoint(ComPointer<IMMDevice> device) : device_(std::move(device)) {}

  std::wstring Id() override { return ReadId(device_.Get()); }
  std::wstring FriendlyName() override { return ReadFriendlyName(device_.Get()); }
  // A failed activation gives null instead of a volume object.
  std::unique_ptr<EndpointVolume> ActivateVolume() override {
    ComPointer<IAudioEndpointVolume> volume;
    if (FAILED(device_->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr,
                                 volume.OutVoid()))) {
      return nullptr;
    }
    return std::make_unique<ComEndpointVolume>(std::move(volume));
  }

 private:
  ComPointer<IMMDevice> device_;
};

class ComRenderEndpoints : public RenderEndpoints {
 public:
  ComRenderEndpoints(std::unique_ptr<ComApartment> apartment,
                     ComPointer<IMMDeviceEnumerator> enumerator)
      : apartment_(std::move(apartment)), enumerator_(std::move(enumerator)) {}

  std::unique_ptr<RenderEndpoint> Default() override {
    ComPointer<IMMDevice> device;
    // The default output for the console role, or null when the system reports none.
    if (FAILED(enumerator_->GetDefaultAudioEndpoint(eRender, eConsole, device.Out()))) {
      return nullptr;
    }
    return std::make_unique<ComRenderEndpoint>(std::move(device));
  }

  // Lists only active output devices. An item that fails to load is skipped, so the list can be
  // shorter than count, and a failed enumeration gives an empty list.
  std::vector<std::unique_ptr<RenderEndpoint>> Active() override {
    std::vector<std::unique_ptr<RenderEndpoint>> endpoints;
    ComPointer<IMMDeviceCollection> collection;
    UINT count = 0;
    if (FAILED(enumerator_->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, collection.Out())) ||
        FAILED(collection->GetCount(&count))) {
      return endpoints;
    }
    for (UINT i = 0; i < count; ++i) {
      ComPointer<IMMDevice> device;
      if (SUCCEEDED(collection->Item(i, device.Out()))) {
        endpoints.push_back(std::make_unique<ComRenderEndpoint>(std::move(device)));
      }
    }
    return endpoints;
  }

 private:
  // Declared first, destroyed last: the enumerator is released inside the apartment.
  std::unique_ptr<ComApartment> apartment_;
  ComPointer<IMMDeviceEnumerator> enumerator_;
};

}  // namespace

// The apartment is made before CoCreateInstance, which needs COM initialised on this thread. On
// failure the unique_ptr destroys it, undoing the initialisation, and null is returned.
std::unique_ptr<RenderEndpoints> SystemRenderEndpoints() {
  auto apartment = std::make_unique<ComApartment>();
  ComPointer<IMMDeviceEnumerator> enumerator;
  if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                              __uuidof(IMMDeviceEnumerator), enumerator.OutVoid()))) {
    return nullptr;
  }
  // The endpoints object takes over the apartment and keeps COM initialised for as long as it
  // lives.
  return std::make_unique<ComRenderEndpoints>(std::move(apartment), std::move(enumerator));
}

}  // namespace zorvik
