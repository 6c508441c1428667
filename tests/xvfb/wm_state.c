/* The one duty of a window manager that Wine waits for, on a bare Xvfb display.
 *
 * Wine waits, when it hides a managed window, until a window manager has marked the earlier
 * map in WM_STATE, and gives up only after two seconds; Xvfb has no window manager, so every
 * hide of a captioned window would cost two seconds. This program marks each top-level window
 * NormalState when it is mapped and removes the mark when it is unmapped, and does nothing
 * else: no focus, no stacking, no placement, no frames.
 *
 *   wm_state [DISPLAY]    runs until the display closes
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>

/* A window that goes away between the event and our answer is not an error. */
static int IgnoreErrors(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

static void MarkNormal(Display* display, Window window, Atom wm_state) {
  long state[2] = {NormalState, None};
  XChangeProperty(display, window, wm_state, wm_state, 32, PropModeReplace,
                  (unsigned char*)state, 2);
}

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(argc > 1 ? argv[1] : NULL);
  if (!display) {
    fprintf(stderr, "wm_state: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  Atom wm_state = XInternAtom(display, "WM_STATE", False);
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
      MarkNormal(display, event.xmap.window, wm_state);
    } else if (event.type == UnmapNotify && event.xunmap.event == root) {
      XDeleteProperty(display, event.xunmap.window, wm_state);
    }
    XFlush(display);
  }
}
