// <windows.h> makes PostMessage and SendMessage macros for their W functions. Included after
// it, this keeps the names of the desktop interface's own methods; call the W functions by name.
// (No include guard: it must act again after every inclusion of <windows.h>.)
#ifdef PostMessage
#undef PostMessage
#endif
#ifdef SendMessage
#undef SendMessage
#endif
