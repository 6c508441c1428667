#include "controller/core/saving/coalescing_saver.h"

namespace zorvik {

void CoalescingSaver::Changed() {
  if (!timer_.IsRunning()) timer_.Start();
}

void CoalescingSaver::OnTick() {
  timer_.Stop();  // the timer repeats; one save answers one run of changes
  save_();
}

void CoalescingSaver::Flush() {
  if (timer_.IsRunning()) OnTick();
}

}  // namespace zorvik
