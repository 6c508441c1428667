/*
 * Lists the help page's lines and turns clicks on them back into positions. HelpLinks() holds each
 * line's text and action. CreateControls makes one link control per line, with id kFirstLink plus
 * its position. OnNotify maps a click, or Enter, on such an id back to that position for on_link_.
 */
#include "controller/ui/main/help_page.h"

#include <string>

namespace zorvik {
namespace {

constexpr int kFirstLink = 150;  // one id per line of HelpLinks()

}  // namespace

const std::vector<HelpLink>& HelpLinks() {
  static const std::vector<HelpLink> links = {
      {L"Главное меню ", HelpAction::kMainMenuHelp},
      {L"Как все работает и что нужно сделать, чтобы все заработало", HelpAction::kHowItWorksHelp},
      {L"Интерфейс программы. Работа с программой", HelpAction::kInterfaceHelp},
      {L"Внешние ZUL модули команд для управления программами", HelpAction::kModulesHelp},
      {L"Если Вы не нашли ответ на интересующий Вас вопрос, то задайте его",
       HelpAction::kAskQuestion},
      {L"Следите за обновлением, новостями на сайте программы:", HelpAction::kSite},
      {L"Все пожелания направляйте по адресу с пометкой \"пожелания\": ", HelpAction::kWishes},
      {L"Разработанные вами Zul модули управления программами вы можете", HelpAction::kModule},
  };
  return links;
}

void HelpPage::CreateControls() {
  int y = 10;
  for (size_t i = 0; i < HelpLinks().size(); ++i) {
    const HelpAction action = HelpLinks()[i].action;
    std::wstring text = std::wstring(L"<a>") + HelpLinks()[i].text + L"</a>";
    // The address goes after the closing </a>, so only the caption text of the site, question and
    // wishes lines is the clickable part.
    if (action == HelpAction::kSite) text += std::wstring(L"  ") + kSiteAddress;
    if (action == HelpAction::kAskQuestion || action == HelpAction::kWishes) {
      text += std::wstring(L"  ") + kAuthorMail;
    }
    AddControl(WC_LINK, text.c_str(), WS_TABSTOP, kFirstLink + static_cast<int>(i), 20, y, 620, 22);
    // Rows sit 34 apart, except after the fourth (i == 3), which leaves 60, so y runs 10, 44, 78,
    // 112, then 172.
    y += i == 3 ? 60 : 34;  // the topics, then the ways to reach the author
  }
}

void HelpPage::OnNotify(const NMHDR& header) {
  if (header.code != NM_CLICK && header.code != NM_RETURN) return;
  // Ids outside kFirstLink to kFirstLink + count - 1 belong to no link and are dropped.
  if (header.idFrom < kFirstLink || header.idFrom >= kFirstLink + HelpLinks().size()) return;
  if (on_link_) on_link_(static_cast<int>(header.idFrom - kFirstLink));
}

}  // namespace zorvik
