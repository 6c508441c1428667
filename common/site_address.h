// The product's web site, named in the controller's help page and in the module installer's
// message about a version too old for modules.
#pragma once

namespace zorvik {

inline constexpr wchar_t kSiteAddress[] = L"https://zorvik.invalid/";

}  // namespace zorvik
