// The render endpoints' volume (Windows Vista and later): the system's own volume and mute,
// which the legacy mixer functions no longer reach.
#include <windows.h>
// windows.h first: the COM headers build on it.
#include <endpointvolume.h>
#include <mmdeviceapi.h>
#include <objbase.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/core/mixer/mixer_values.h"
#include "controller/win32/mixer/system_mixer.h"

namespace zorvik {

namespace {

// PKEY_Device_FriendlyName, spelt out so that no translation unit has to own its storage.
const PROPERTYKEY kFriendlyName = {
    {0xa45c254e, 0xdf1c, 0x4efd, {0x80, 0x20, 0x67, 0xd1, 0x46, 0xa8, 0x50, 0xe0}}, 14};

// Each endpoint has two controls; the ids say which endpoint and which control.
constexpr uint32_t kVolumeControl = 0;
constexpr uint32_t kMuteControl = 1;

// Holds one reference to a COM object.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) {
      Reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  ~ComRef() { Reset(); }

  void Reset() {
    if (p_ != nullptr) std::exchange(p_, nullptr)->Release();
  }
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  T** Out() {
    Reset();
    return &p_;
  }
  void** OutVoid() { return reinterpret_cast<void**>(Out()); }

 private:
  T* p_ = nullptr;
};

// One CoInitializeEx for the device's life, undone only when it succeeded. A thread already
// in the multithreaded apartment refuses it and can still use the endpoints.
class ComApartment {
 public:
  ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (initialised_) CoUninitialize();
  }

 private:
  bool initialised_;
};

struct Endpoint {
  std::wstring id;
  std::wstring name;
  ComRef<IAudioEndpointVolume> volume;
};

std::wstring EndpointId(IMMDevice* device) {
  LPWSTR id = nullptr;
  if (FAILED(device->GetId(&id)) || id == nullptr) return L"";
  std::wstring result = id;
  CoTaskMemFree(id);
  return result;
}

std::wstring FriendlyName(IMMDevice* device) {
  ComRef<IPropertyStore> store;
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

// Whether the endpoint's volume can be set, tried by writing back its current volume: Wine's
// endpoints, for one, answer reads but refuse every volume change.
bool AcceptsVolume(IAudioEndpointVolume* volume) {
  float scalar = 0;
  return SUCCEEDED(volume->GetMasterVolumeLevelScalar(&scalar)) &&
         SUCCEEDED(volume->SetMasterVolumeLevelScalar(scalar, nullptr));
}

std::optional<Endpoint> OpenEndpoint(IMMDevice* device, bool only_settable) {
  Endpoint endpoint;
  if (FAILED(device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr,
                              endpoint.volume.OutVoid())) ||
      (only_settable && !AcceptsVolume(endpoint.volume.get()))) {
    return std::nullopt;
  }
  endpoint.id = EndpointId(device);
  endpoint.name = FriendlyName(device);
  if (endpoint.name.empty()) endpoint.name = endpoint.id;
  return endpoint;
}

// The active render endpoints whose volume can be set, the default one first, then the others
// in the system's order.
std::vector<Endpoint> RenderEndpoints(IMMDeviceEnumerator* enumerator, bool only_settable) {
  std::vector<Endpoint> endpoints;
  std::wstring default_id;
  ComRef<IMMDevice> default_device;
  if (SUCCEEDED(enumerator->GetDefaultAudioEndpoint(eRender, eConsole, default_device.Out()))) {
    if (std::optional<Endpoint> endpoint = OpenEndpoint(default_device.get(), only_settable)) {
      default_id = endpoint->id;
      endpoints.push_back(std::move(*endpoint));
    }
  }
  ComRef<IMMDeviceCollection> collection;
  UINT count = 0;
  if (FAILED(enumerator->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, collection.Out())) ||
      FAILED(collection->GetCount(&count))) {
    return endpoints;
  }
  for (UINT i = 0; i < count; ++i) {
    ComRef<IMMDevice> device;
    if (FAILED(collection->Item(i, device.Out()))) continue;
    std::optional<Endpoint> endpoint = OpenEndpoint(device.get(), only_settable);
    if (endpoint && (default_id.empty() || endpoint->id != default_id)) {
      endpoints.push_back(std::move(*endpoint));
    }
  }
  return endpoints;
}

class EndpointMixerDevice : public RememberingMixerDevice {
 public:
  EndpointMixerDevice(std::unique_ptr<ComApartment> apartment, std::vector<Endpoint> endpoints)
      : apartment_(std::move(apartment)), endpoints_(std::move(endpoints)) {}
  ~EndpointMixerDevice() override { endpoints_.clear(); }  // released before the apartment

  int DestinationCount() override { return static_cast<int>(endpoints_.size()); }

  std::optional<MixerLineInfo> ReadDestination(int destination) override {
    if (destination < 0 || destination >= DestinationCount()) return std::nullopt;
    MixerLineInfo line;
    line.name = endpoints_[destination].name;
    line.channels = 1;  // the master volume: Windows' own volume slider, balance kept
    line.controls = {{MixerControlKind::kVolume, ControlId(destination, kVolumeControl)},
                     {MixerControlKind::kMute, ControlId(destination, kMuteControl)}};
    return line;
  }

  std::optional<MixerLineInfo> ReadSource(int, int) override { return std::nullopt; }

 private:
  bool ReadAsStored(uint32_t control, std::span<uint32_t> values) override {
    IAudioEndpointVolume* volume = Volume(control);
    if (volume == nullptr || values.empty()) return false;
    uint32_t value = 0;
    if (control % 2 == kVolumeControl) {
      float scalar = 0;
      if (FAILED(volume->GetMasterVolumeLevelScalar(&scalar))) return false;
      value = static_cast<uint32_t>(std::lround(std::clamp(scalar, 0.0f, 1.0f) * 65535.0f));
    } else {
      BOOL mute = FALSE;
      if (FAILED(volume->GetMute(&mute))) return false;
      value = mute ? 1 : 0;
    }
    std::fill(values.begin(), values.end(), value);
    return true;
  }

  bool WriteAsGiven(uint32_t control, std::span<const uint32_t> values) override {
    IAudioEndpointVolume* volume = Volume(control);
    if (volume == nullptr || values.empty()) return false;
    if (control % 2 == kVolumeControl) {
      const float scalar = std::min<uint32_t>(values[0], 0xFFFF) / 65535.0f;
      return SUCCEEDED(volume->SetMasterVolumeLevelScalar(scalar, nullptr));
    }
    return SUCCEEDED(volume->SetMute(values[0] != 0, nullptr));
  }

  static uint32_t ControlId(int destination, uint32_t control) {
    return static_cast<uint32_t>(destination) * 2 + control;
  }
  IAudioEndpointVolume* Volume(uint32_t control) const {
    const size_t endpoint = control / 2;
    return endpoint < endpoints_.size() ? endpoints_[endpoint].volume.get() : nullptr;
  }

  std::unique_ptr<ComApartment> apartment_;
  std::vector<Endpoint> endpoints_;
};

}  // namespace

std::unique_ptr<MixerDevice> OpenEndpointMixer(bool only_settable) {
  auto apartment = std::make_unique<ComApartment>();
  std::vector<Endpoint> endpoints;
  {
    ComRef<IMMDeviceEnumerator> enumerator;
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                __uuidof(IMMDeviceEnumerator), enumerator.OutVoid()))) {
      return nullptr;
    }
    endpoints = RenderEndpoints(enumerator.get(), only_settable);
  }
  if (endpoints.empty()) return nullptr;
  return std::make_unique<EndpointMixerDevice>(std::move(apartment), std::move(endpoints));
}

}  // namespace zorvik
