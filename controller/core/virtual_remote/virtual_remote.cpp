#include "controller/core/virtual_remote/virtual_remote.h"

namespace zorvik {

const std::array<VirtualButton, kVirtualButtonCount> kVirtualButtons = {{
    {L"Cno1", L"1"},
    {L"Cno2", L"2"},
    {L"Cno3", L"3"},
    {L"Cno4", L"4"},
    {L"Cno5", L"5"},
    {L"Cno6", L"6"},
    {L"Cno7", L"7"},
    {L"Cno8", L"8"},
    {L"Cno9", L"9"},
    {L"Cno0", L"0"},
    {L"CnoC", L"C"},
    {L"CnoLP", L"-/--"},
    {L"CnoUp", L"UP"},
    {L"CnoDOWN", L"DOWN"},
    {L"CnoL", L"LEFT"},
    {L"CnoR", L"RIGHT"},
    {L"CnoPLAY", L"PLAY"},
    {L"CnoSTOP", L"STOP"},
    {L"CnoPerLeft", L"FORWARD"},
    {L"CnoPerRight", L"REWIND"},
    {L"CnoASP", L"ASPECT"},
    {L"CnoSUR", L"SURROUND"},
    {L"CnoRec", L"REC"},
    {L"CnoTVTEXT", L"TV/TEXT"},
    {L"CnoFP", L"FP"},
    {L"CnoINDEX", L"INDEX"},
    {L"CnoHOLD", L"HOLD"},
    {L"CnoSET", L"SETUP"},
    {L"CnoSo", L"SOUND"},
    {L"CnoPict", L"PICTURE"},
    {L"CnoPlus", L"+"},
    {L"CnoTVAV", L"TV/AV"},
    {L"CnoMUTE", L"MUTE"},
    {L"CnoPOW", L"POWER"},
    {L"CnoRED", L"RED"},
    {L"CnoGREEN", L"GREEN"},
    {L"CnoYELLOW", L"YELLOW"},
    {L"CnoBLUE", L"BLUE"},
}};

int VirtualButtonIndex(std::wstring_view name) {
  for (int i = 0; i < kVirtualButtonCount; ++i) {
    if (name == kVirtualButtons[i].name) return i;
  }
  return -1;
}

void PulseGenerator::Press(const std::wstring& name) {
  held_name_ = name;
  frame_ = 0;
  counter_ = 0;
  visible_ = true;
  timer_.Start();
}

void PulseGenerator::Tick() {
  if (!visible_) return;  // a tick already queued when the button came up
  EnterFrame((frame_ + 1) % kFrameCount);
}

void PulseGenerator::Release() {
  if (!visible_) return;
  timer_.Stop();
  // Entering frame 0 from elsewhere is a pulse. The state is reset before that press goes
  // out, so whatever the dispatcher's message loop delivers meanwhile finds the page at rest.
  const bool pulse = frame_ != 0;
  const int repeat = counter_;
  const std::wstring name = held_name_;
  frame_ = 0;
  counter_ = 0;
  visible_ = false;
  held_name_.clear();
  if (pulse) sink_.Press({kVirtualRemoteName, name, repeat, PressSource::kVirtualRemote});
}

void PulseGenerator::EnterFrame(int frame) {
  frame_ = frame;
  if (frame % 2 != 0) return;
  // The counter moves before the call: the dispatcher may run a long command or a message box
  // whose loop delivers the next tick, which must carry the next count.
  // The name is copied for the same reason: a release inside that loop clears it.
  const int repeat = counter_++;
  const std::wstring name = held_name_;
  sink_.Press({kVirtualRemoteName, name, repeat, PressSource::kVirtualRemote});
}

void VirtualRemote::MouseMove(int index) {
  if (held_ != kNone) return;
  if (Hover(index)) Changed(VirtualRemoteChange::kFrames);
}

bool VirtualRemote::Hover(int index) {
  const std::array<int, kVirtualButtonCount> before = frames_;
  for (int i = 0; i < kVirtualButtonCount; ++i) {
    if (i != index) frames_[i] = kNormal;
  }
  if (index != kNone && hover_) frames_[index] = kHighlighted;
  return frames_ != before;
}

void VirtualRemote::MouseDown(int index) {
  if (index < 0 || index >= kVirtualButtonCount || held_ != kNone) return;
  hover_ = false;
  held_ = index;
  frames_[index] = kPressed;
  pulses_.Press(kVirtualButtons[index].name);
  Changed(VirtualRemoteChange::kFrames);
}

void VirtualRemote::MouseUp(int index) {
  if (held_ == kNone) return;
  hover_ = true;
  frames_[held_] = kNormal;
  held_ = kNone;
  pulses_.Release();
  Hover(index);
  Changed(VirtualRemoteChange::kFrames);
}

}  // namespace zorvik
