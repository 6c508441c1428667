// Render endpoints as plain objects, for the endpoint mixer's tests: what the system keeps of
// each endpoint, and the ways an endpoint can refuse or go away.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controller/win32/mixer/render_endpoints.h"

namespace zorvik {

struct FakeEndpoint {
  std::wstring id;
  std::wstring name;
  float level = 0.5f;
  bool muted = false;
  bool present = true;         // false once it has gone away: not listed, every call fails
  bool gives_volume = true;    // false: activating its volume fails
  bool refuses_level = false;  // level writes fail (as Wine's endpoint does)
  bool refuses_mute = false;   // mute writes fail
  int steps = 0;               // > 0: the level is kept in that many steps (a hardware volume)
};

// The system: its endpoints, which one is the default, and what the mixer still holds.
struct FakeAudioSystem {
  std::vector<std::shared_ptr<FakeEndpoint>> endpoints;
  std::wstring default_id;
  int live_volumes = 0;
  int volumes_alive_when_enumerator_ended = -1;

  FakeEndpoint& Add(std::wstring id, std::wstring name, float level = 0.5f, bool muted = false) {
    auto endpoint = std::make_shared<FakeEndpoint>();
    endpoint->id = std::move(id);
    endpoint->name = std::move(name);
    endpoint->level = level;
    endpoint->muted = muted;
    endpoints.push_back(endpoint);
    return *endpoint;
  }
};

class FakeEndpointVolume : public EndpointVolume {
 public:
  FakeEndpointVolume(std::shared_ptr<FakeAudioSystem> system,
                     std::shared_ptr<FakeEndpoint> endpoint)
      : system_(std::move(system)), endpoint_(std::move(endpoint)) {
    ++system_->live_volumes;
  }
  ~FakeEndpointVolume() override { --system_->live_volumes; }

  bool GetLevel(float& scalar) override {
    if (!endpoint_->present) return false;
    scalar = endpoint_->level;
    return true;
  }
  bool SetLevel(float scalar) override {
    if (!endpoint_->present || endpoint_->refuses_level || scalar < 0 || scalar > 1) return false;
    const int steps = endpoint_->steps;
    endpoint_->level = steps > 0 ? std::floor(scalar * steps) / steps : scalar;
    return true;
  }
  bool GetMute(bool& muted) override {
    if (!endpoint_->present) return false;
    muted = endpoint_->muted;
    return true;
  }
  bool SetMute(bool muted) override {
    if (!endpoint_->present || endpoint_->refuses_mute) return false;
    endpoint_->muted = muted;
    return true;
  }

 private:
  std::shared_ptr<FakeAudioSystem> system_;
  std::shared_ptr<FakeEndpoint> endpoint_;
};

class FakeRenderEndpoint : public RenderEndpoint {
 public:
  FakeRenderEndpoint(std::shared_ptr<FakeAudioSystem> system,
                     std::shared_ptr<FakeEndpoint> endpoint)
      : system_(std::move(system)), endpoint_(std::move(endpoint)) {}

  std::wstring Id() override { return endpoint_->id; }
  std::wstring FriendlyName() override { return endpoint_->name; }
  std::unique_ptr<EndpointVolume> ActivateVolume() override {
    if (!endpoint_->present || !endpoint_->gives_volume) return nullptr;
    return std::make_unique<FakeEndpointVolume>(system_, endpoint_);
  }

 private:
  std::shared_ptr<FakeAudioSystem> system_;
  std::shared_ptr<FakeEndpoint> endpoint_;
};

class FakeRenderEndpoints : public RenderEndpoints {
 public:
  explicit FakeRenderEndpoints(std::shared_ptr<FakeAudioSystem> system)
      : system_(std::move(system)) {}
  ~FakeRenderEndpoints() override {
    system_->volumes_alive_when_enumerator_ended = system_->live_volumes;
  }

  std::unique_ptr<RenderEndpoint> Default() override {
    for (const std::shared_ptr<FakeEndpoint>& endpoint : system_->endpoints) {
      if (endpoint->present && endpoint->id == system_->default_id) {
        return std::make_unique<FakeRenderEndpoint>(system_, endpoint);
      }
    }
    return nullptr;
  }

  std::vector<std::unique_ptr<RenderEndpoint>> Active() override {
    std::vector<std::unique_ptr<RenderEndpoint>> active;
    for (const std::shared_ptr<FakeEndpoint>& endpoint : system_->endpoints) {
      if (endpoint->present)
        active.push_back(std::make_unique<FakeRenderEndpoint>(system_, endpoint));
    }
    return active;
  }

 private:
  std::shared_ptr<FakeAudioSystem> system_;
};

}  // namespace zorvik
