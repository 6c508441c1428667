/*
 * Builds the parts in their declaration order, so each is made after the parts it takes references
 * to: countdown, then menu, dispatcher and virtual remote.
 */
#include "controller/core/dispatcher/controller_core.h"

#include <utility>

namespace zorvik {

ControllerCore::ControllerCore(ControllerCoreParts parts)
    : countdown_(parts.desktop, std::move(parts.close_program)),
      menu_({parts.menu_files, parts.desktop, parts.bus, parts.database.Roles(), parts.menu_host,
             countdown_}),
      dispatcher_({parts.database, parts.ui, parts.sounds, parts.executor, countdown_, menu_,
                   std::move(parts.sound_folder)}),
      virtual_remote_(dispatcher_, parts.pulse_timer) {}

}  // namespace zorvik
