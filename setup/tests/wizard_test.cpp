// The wizard's page and button rules, and the texts its pages show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/core/wizard_flow.h"
#include "setup/core/wizard_texts.h"

namespace zorvik {
namespace {

// What the window shows after each press: page, "<<Назад" enabled, "Далее>>" enabled.
struct Shown {
  WizardPage page;
  bool back, next;
  // The defaulted comparison lets EXPECT_EQ compare whole vectors of Shown.
  bool operator==(const Shown&) const = default;
};

// Used by gtest to print a Shown when a comparison fails, with the page as its enum number.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  return out << "page " << static_cast<int>(shown.page) << (shown.back ? " back" : " -")
             << (shown.next ? " next" : " -");
}

// Takes a snapshot of the flow's page and both button states.
Shown Of(const WizardFlow& flow) {
  return {flow.page(), flow.back_enabled(), flow.next_enabled()};
}

constexpr auto kAgreement = WizardPage::kAgreement;
constexpr auto kDescription = WizardPage::kDescription;
constexpr auto kFolder = WizardPage::kFolder;
constexpr auto kDrivers = WizardPage::kDrivers;

TEST(WizardFlow, NextNeedsTheAcceptedLicenceAndBackStopsAtTheFirstPage) {
  WizardFlow flow(L"C:\\Program Files\\Zorvik");
  EXPECT_EQ(Of(flow), (Shown{kAgreement, false, false}));
  EXPECT_FALSE(flow.Next());  // not accepted: nothing happens
  EXPECT_EQ(Of(flow), (Shown{kAgreement, false, false}));
  flow.SetAccepted(true);
  EXPECT_EQ(Of(flow), (Shown{kAgreement, false, true}));
  flow.SetAccepted(false);
  EXPECT_EQ(Of(flow), (Shown{kAgreement, false, false}));
  flow.SetAccepted(true);

  std::vector<Shown> pages;
  // Next returns true only when it ends the wizard; these three presses move one page each, from
  // kAgreement to kDrivers.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(flow.Next());
    pages.push_back(Of(flow));
  }
  EXPECT_EQ(pages, (std::vector<Shown>{{kDescription, true, true}, {kFolder, true, true},
                                       {kDrivers, true, true}}));
  pages.clear();
  // Four Backs from kDrivers: the fourth, already on kAgreement, stays there with Back disabled
  // and Next still enabled, since the licence stays accepted.
  for (int i = 0; i < 4; ++i) {
    flow.Back();
    pages.push_back(Of(flow));
  }
  EXPECT_EQ(pages, (std::vector<Shown>{{kFolder, true, true}, {kDescription, true, true},
                                       {kAgreement, false, true}, {kAgreement, false, true}}));
}

TEST(WizardFlow, NextOnTheLastPageEndsTheWizardWithTheChosenFolder) {
  WizardFlow flow(L"C:\\Program Files\\Zorvik");
  flow.SetAccepted(true);
  flow.Next();
  flow.Next();
  flow.SetFolderField(L"D:\\Apps\\Zorvik");
  flow.Next();
  // On kDrivers, the fourth page, Next returns true, and the folder field still holds what was set
  // on kFolder.
  EXPECT_TRUE(flow.Next());
  EXPECT_EQ(flow.folder_field(), L"D:\\Apps\\Zorvik");
}

TEST(WizardFlow, AnEmptyFolderFieldHoldsTheFolderPage) {
  // An empty start folder leaves the field empty, so Next is disabled once kFolder is reached.
  WizardFlow flow(L"");
  flow.SetAccepted(true);
  flow.Next();
  flow.Next();
  EXPECT_EQ(Of(flow), (Shown{kFolder, true, false}));
  EXPECT_FALSE(flow.Next());
  EXPECT_EQ(flow.page(), kFolder);
  flow.SetFolderField(L"E:\\Zorvik");
  EXPECT_EQ(Of(flow), (Shown{kFolder, true, true}));
  flow.Next();
  flow.SetFolderField(L"");  // only the folder page cares
  flow.Back();               // back onto the folder page: still held
  EXPECT_EQ(Of(flow), (Shown{kFolder, true, false}));
}

// Splits on CR LF only, so a lone line feed stays inside a line; text ending in CR LF gives an
// empty last line, and text without one gives its tail as the last line.
std::vector<std::wstring> LinesOf(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  for (size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(WizardTexts, TheDescriptionsNinthLineEndsWithTheVersion) {
  const auto lines = LinesOf(DescriptionText(L"3"));
  ASSERT_GE(lines.size(), 9u);
  // Index 8 is the ninth line; on failure its length is printed.
  EXPECT_TRUE(lines[8].ends_with(L"Версия программы 3")) << lines[8].size();
  // No other line carries it, and no line is broken by a lone line feed.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i != 8) {
      EXPECT_EQ(lines[i].find(L"Версия"), std::wstring::npos) << i;
    }
    // A line feed found here would mean a break without its carriage return.
    EXPECT_EQ(lines[i].find(L'\n'), std::wstring::npos) << i;
  }
  // The licence text breaks its lines with CR LF as well.
  EXPECT_NE(LicenceText().find(L"\r\n"), std::wstring::npos);
  EXPECT_NE(WinlircMissingText().find(L"winlirc.sourceforge.net"), std::wstring::npos);
}

}  // namespace
}  // namespace zorvik
