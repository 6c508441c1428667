// Page 3 of the main window, "Помощь": links to the four help topics, to mail the author and to
// the product's web site.
#pragma once

#include <functional>
#include <vector>

#include "common/site_address.h"
#include "controller/ui/main/page.h"

namespace zorvik {

// Where users reach the author (the help page shows and opens it); kSiteAddress the news.
inline constexpr wchar_t kAuthorMail[] = L"zorvik@zorvik.invalid";

// The lines of the help page: each a link to a help topic, a mail or the web site.
enum class HelpAction {
  kMainMenuHelp,     // the help topics, 1 to 4
  kHowItWorksHelp,
  kInterfaceHelp,
  kModulesHelp,
  kAskQuestion,      // mails to the author
  kSite,
  kWishes,
  kModule,
};
struct HelpLink {
  const wchar_t* text;
  HelpAction action;
};
const std::vector<HelpLink>& HelpLinks();

class HelpPage : public MainWindowPage {
 public:
  // `on_link` hears the position in HelpLinks() of the link clicked.
  explicit HelpPage(std::function<void(int)> on_link) : on_link_(std::move(on_link)) {}

 protected:
  void CreateControls() override;
  void OnNotify(const NMHDR& header) override;

 private:
  std::function<void(int)> on_link_;
};

}  // namespace zorvik
