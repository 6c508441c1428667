/*
 * Runs the remote-controlled menu as a small state machine. OnRemoteRole hands each role to
 * TakeRole, which either moves the list window's highlight or dispatches on depth_ and page_ to a
 * page handler. Depth 0 is the main page and every other page opens at depth 1. Each folder
 * entered on the file pages adds one, so depth_ and title_ together tell FolderUp where to return.
 * Each page change goes through SetHints, which fills the six hint lines from the role table, and
 * ShowPage, which records page_ and shows the page's list from the top. Reset clears every list
 * when the menu opens afresh.
 */
#include "controller/core/menu/menu.h"

#include <string>
#include <utility>

#include "common/data/menu_roles.h"
#include "controller/core/devices/device_cells.h"
#include "controller/core/devices/device_commands.h"
#include "controller/core/menu/menu_lists.h"
#include "controller/core/menu_programs/program_list.h"
#include "controller/core/platform/processes.h"

namespace zorvik {
namespace {

// Positions of the items in menu_texts::kMainItems, matched against the window's selected index in
// ChooseMainItem, so the two orders must agree.
enum MainItem { kFileSystem, kDevices, kEndProcess, kShutDown, kInformation, kExit };

// Appended to a folder title that ends in a backslash: "C:\Music\" gives the search mask
// "C:\Music\*.*".
constexpr wchar_t kAllEntries[] = L"*.*";

// Folder lines carry a trailing backslash, added by ListFolder or already present on drive roots.
// This tells a folder line from a file line, and an empty path counts as a file.
bool EndsWithBackslash(const std::wstring& path) { return !path.empty() && path.back() == L'\\'; }

// A folder as a program's parameter: quoted when a blank would split it.
std::wstring FolderArgument(std::wstring folder) {
  // Only a blank triggers quoting: "C:\Music" is returned unchanged, while "C:\My Films" becomes
  // "\"C:\My Films\"".
  if (folder.find(L' ') == std::wstring::npos) return folder;
  return L"\"" + folder + L"\"";
}

}  // namespace

// Keeps references only, so every part must outlive the menu.
Menu::Menu(const MenuParts& parts)
    : files_(parts.files),
      desktop_(parts.desktop),
      bus_(parts.bus),
      roles_(parts.roles),
      host_(parts.host),
      countdown_(parts.countdown) {}

void Menu::Show() {
  visible_ = true;
  // The first showing always resets, because the lists start empty. After that a reset happens
  // only when the host's KeepMenuPosition is off; otherwise the menu reopens at the page, depth,
  // title and highlight it was left with.
  if (!host_.KeepMenuPosition() || !shown_before_) {
    Reset();
    shown_before_ = true;
  }
  // Reported after the state is set, so the window paints the page that is actually shown.
  Changed(MenuChange::kShown);
}

// The exit item and the open-menu role hide the menu through TakeRole, and OnRemoteRole reports
// that as kRole. Close reports kClosed itself.
void Menu::Close() {
  Hide();
  Changed(MenuChange::kClosed);
}

void Menu::Reset() {
  for (MenuList* list : {&file_items_, &program_names_, &device_lines_, &device_numbers_,
                         &device_types_, &process_names_, &error_lines_}) {
    list->clear();
  }
  // Clears the leftovers of the program page so a reset menu carries no folder argument or offered
  // line into its next opening.
  open_folder_argument_.clear();
  offered_entry_.clear();
  main_items_.assign(std::begin(menu_texts::kMainItems), std::end(menu_texts::kMainItems));
  // Rebuilt on each reset from the host, so the version text and site address are read again on
  // every fresh opening.
  info_lines_ = {L"ZORVIK", L"ВЕРСИЯ " + host_.VersionText(), L"ZE-RAREVIZA", L"САЙТ ПРОГРАММЫ",
                 host_.SiteAddress()};
  // Ends with depth 0, an empty title and prompt, main hints and the highlight on the first item.
  BackToMainPage();
}

void Menu::OnRemoteRole(int role) {
  // Roles are dropped while hidden. While shown, kRole is reported after every role, including one
  // that TakeRole ignores and one that hid the menu.
  if (!visible_) return;
  TakeRole(role);
  Changed(MenuChange::kRole);
}

void Menu::TakeRole(int role) {
  if (role == kNoMenuRole) return;
  if (role == kRoleOpenMenu) return Hide();
  // Up and down move the highlight on every page, the main one included, through whichever list
  // CurrentList returns.
  if (role == kRoleUp || role == kRoleDown) return window_.MoveHighlight(CurrentList(), role);
  // Only right, left and OK reach the page handlers; any other role code is ignored.
  if (role != kRoleRight && role != kRoleLeft && role != kRoleOk) return;
  // At depth 0 only right acts, choosing the highlighted main item; left and OK do nothing there.
  if (depth_ == 0) {
    if (role == kRoleRight) ChooseMainItem();
    return;
  }
  switch (page_) {
    case MenuPage::kFiles:
      return OnFilesPage(role);
    case MenuPage::kPrograms:
      return OnProgramsPage(role);
    case MenuPage::kProcesses:
      return OnProcessesPage(role);
    case MenuPage::kDevices:
      // On the device list OK does nothing: right toggles a switch and left goes back.
      if (role == kRoleRight) SwitchDevice();
      if (role == kRoleLeft) BackToMainPage();
      return;
    case MenuPage::kMain:
    case MenuPage::kInfo:
    case MenuPage::kDeviceError:
      // Information and error pages only go back; right and OK leave them unchanged.
      if (role == kRoleLeft) BackToMainPage();
      return;
  }
}

// Depth 0 means the main items whatever page_ holds; any other depth uses the page's own list.
const MenuList& Menu::CurrentList() const { return depth_ == 0 ? main_items_ : ListOf(page_); }

const MenuList& Menu::ListOf(MenuPage page) const {
  switch (page) {
    case MenuPage::kFiles:
      return file_items_;
    case MenuPage::kPrograms:
      return program_names_;
    case MenuPage::kInfo:
      return info_lines_;
    case MenuPage::kDevices:
      return device_lines_;
    case MenuPage::kProcesses:
      return process_names_;
    case MenuPage::kDeviceError:
      return error_lines_;
    case MenuPage::kMain:
      break;
  }
  return main_items_;
}

void Menu::ShowPage(MenuPage page, const MenuList& list) {
  page_ = page;
  window_.ShowFromTop(list);
}

// Clearing title_ here drops both a folder path and the process page's title. Because every way
// back to depth 0 passes through here, ChooseMainItem can rely on an empty title.
void Menu::BackToMainPage() {
  SetHints(MenuPage::kMain);
  depth_ = 0;
  ShowPage(MenuPage::kMain, main_items_);
  prompt_.clear();
  title_.clear();
}

// Opens at the drive list with an empty title and depth 1, so the first folder entered makes depth
// 2.
void Menu::ChooseMainItem() {
  switch (window_.selected()) {
    case kFileSystem:
      SetHints(MenuPage::kFiles);
      ListDrives(files_, file_items_);
      ShowPage(MenuPage::kFiles, file_items_);
      depth_ = 1;
      return;
    case kDevices:
      return OpenDevices();
    case kEndProcess:
      return OpenProcesses();
    case kShutDown:
      return Shutdown();
    case kInformation:
      return OpenInfo();
    case kExit:
      // Exit only hides; the state stays for a kept reopening.
      return Hide();
    default:
      return;
  }
}

// File pages: the title is the folder listed, with its trailing backslash; empty on the drive
// list (depth 1). Each level of folders adds one to the depth.
void Menu::OnFilesPage(int role) {
  // Left at depth 1 leaves the drive list for the main page; at any deeper level it goes up one
  // folder.
  if (role == kRoleLeft) return depth_ > 1 ? FolderUp() : BackToMainPage();
  // An empty listing, such as an unreadable folder, ignores right and OK, so selected() never
  // indexes an empty list.
  if (file_items_.empty()) return;
  // Title "C:\Music\" with line "a.mp3" gives "C:\Music\a.mp3". On the drive list the title is
  // empty and the line is the root itself, such as "C:\".
  const std::wstring full_name = title_ + file_items_[window_.selected()];
  // A file opens through the shell for both right and OK, and the page stays as it is.
  if (!EndsWithBackslash(full_name)) return desktop_.ShellOpen(full_name);
  // OK on a folder or a drive offers the program list for it instead of entering it.
  if (role == kRoleOk) return ChooseProgramFor();
  // Right enters the folder: the title becomes its full path, its entries are listed from the top,
  // and the depth grows by one.
  title_ = full_name;
  ListFolder(files_, title_ + kAllEntries, file_items_);
  window_.ShowFromTop(file_items_);
  ++depth_;
}

void Menu::ChooseProgramFor() {
  // Kept so the file page can highlight this same line again when the program page closes.
  offered_entry_ = file_items_[window_.selected()];
  std::wstring folder = title_ + offered_entry_;
  // A drive root keeps its backslash: "C:" alone would name the current folder of drive C.
  if (depth_ > 1) folder.pop_back();
  // At depth 2, title "C:\" plus "My Films\" becomes "C:\My Films" and then the quoted form. At
  // depth 1, "D:\" passes unchanged.
  open_folder_argument_ = FolderArgument(std::move(folder));

  // The program names are read again from the host on every offer, so changes to the table show
  // the next time.
  program_names_.clear();
  const TextGrid& programs = host_.MenuPrograms();
  // When IsProgramListEmpty reports the table empty the page has no lines, and right or OK then
  // starts nothing.
  if (!IsProgramListEmpty(programs)) {
    for (int row = 0; row < programs.RowCount(); ++row) {
      // Names are taken in row order, so the selected index is also the row whose path
      // OnProgramsPage starts.
      program_names_.push_back(programs.Cell(kProgramNameColumn, row));
    }
  }
  prompt_ = std::wstring(menu_texts::kProgramPrompt) + L" \" " + offered_entry_ + L" \"";
  // depth_ and title_ keep the file page's values, so returning needs only the page, its list and
  // its hints.
  SetHints(MenuPage::kPrograms);
  ShowPage(MenuPage::kPrograms, program_names_);
}

void Menu::FolderUp() {
  // The folder being left, with its backslash: "Music\" of "C:\Music\", or the root "C:\".
  const size_t previous =
      title_.size() < 2 ? std::wstring::npos : title_.rfind(L'\\', title_.size() - 2);
  // For "C:\Music\" (9 characters) the search starts at index 7 and finds the backslash at index
  // 2, so the parent is "C:\". For "C:\" the search from index 1 finds nothing, giving parent
  // length 0 and an empty title, which means the drive list.
  const size_t parent_length = previous == std::wstring::npos ? 0 : previous + 1;
  const std::wstring left = title_.substr(parent_length);
  title_.resize(parent_length);
  --depth_;
  RebuildFileList();
  window_.ShowFromTop(file_items_);
  window_.HighlightItem(file_items_, left);
}

void Menu::RebuildFileList() {
  // An empty title stands for the drive list. Otherwise the folder is searched again, so entries
  // changed in the meantime show up.
  if (title_.empty()) {
    ListDrives(files_, file_items_);
  } else {
    ListFolder(files_, title_ + kAllEntries, file_items_);
  }
}

void Menu::OnProgramsPage(int role) {
  prompt_.clear();
  // Every role that arrives here leaves the program page. Right and OK first start the program in
  // the selected row.
  if (role != kRoleLeft) {
    const std::wstring& program = host_.MenuPrograms().Cell(kProgramPathColumn, window_.selected());
    // Nothing starts when the page is empty or the row has an empty path.
    if (!program_names_.empty() && !program.empty()) {
      files_.StartProgram(program, open_folder_argument_);
    }
  }
  // The folder is listed again and the offered entry is highlighted, so the user returns to the
  // line the offer was made from.
  RebuildFileList();
  SetHints(MenuPage::kFiles);
  ShowPage(MenuPage::kFiles, file_items_);
  window_.HighlightItem(file_items_, offered_entry_);
}

void Menu::OnProcessesPage(int role) {
  if (role == kRoleLeft) return BackToMainPage();
  // Right does nothing here, and neither does OK on an empty list.
  if (role != kRoleOk || process_names_.empty()) return;
  // Ends every process whose file name matches the chosen line. As the list tests show, case is
  // ignored, and process 0 and the hidden programs are never ended.
  EndProcessesNamed(desktop_, process_names_[window_.selected()], IsHiddenProcess);
  // Returning to the main page means the list is rebuilt from the desktop when the page opens
  // again.
  BackToMainPage();
}

void Menu::OpenDevices() {
  // Sets back and exit hints while the scan runs; the device hints replace them only once the bus
  // has answered.
  SetHints(MenuPage::kInfo);
  // The three device lists are kept index-aligned, so all three are cleared together.
  device_lines_.clear();
  device_numbers_.clear();
  device_types_.clear();
  const DeviceScan scan = ScanDevices(bus_, host_.DeviceNames(), [this] {
    window_.ClearLines();
    window_.SetLine(0, menu_texts::kWait);
    window_.HighlightLine(0);
    Changed(MenuChange::kScanning);
  });
  if (!scan.bus_answered) {
    // Without a way to the port the page says what to install instead.
    error_lines_ = ReachesBus(scan.access)
                       ? std::vector<std::wstring>{L"НЕТ ПОДКЛЮЧЕННЫХ", L"УСТРОЙСТВ",
                                                   L"ПОДРОБНО ОБ УСТ-ВАХ", L"В СПРАВКЕ ИЛИ НА ",
                                                   host_.SiteAddress()}
                       : NoPortMenuLines(scan.access);
    ShowPage(MenuPage::kDeviceError, error_lines_);
    // Depth 1 lets left return to the main page, as it does from every other page.
    depth_ = 1;
    return;
  }
  // Filled in step: one index gives a device's number, type text and line, which SwitchDevice
  // relies on.
  for (const FoundDevice& device : scan.devices) {
    device_numbers_.push_back(std::to_wstring(device.number));
    device_types_.push_back(device.type_text);
    device_lines_.push_back(device.line);
  }
  SetHints(MenuPage::kDevices);
  ShowPage(MenuPage::kDevices, device_lines_);
  depth_ = 1;
}

void Menu::SwitchDevice() {
  const int selected = window_.selected();
  // Only devices whose type text equals kSwitchDeviceType toggle. Other devices, and an empty
  // page, leave the bus untouched.
  if (device_lines_.empty() || device_types_[selected] != kSwitchDeviceType) return;
  const std::wstring& number_text = device_numbers_[selected];
  const int number = std::stoi(number_text);
  const int state = bus_.ReadSramDevice(number, kSwitchStateCell, kCommandPollLimit);
  // Each failed read opens a two-line error page and writes nothing to the device.
  if (state == kBusNoAnswer) return ShowDeviceError(L"НЕТ ПОДКЛЮЧЕННЫХ", L"УСТРОЙСТВ");
  if (state == kBusNotConfirmed) return ShowDeviceError(L"ДАННОЕ УСТРОЙСТВО", L"НЕ НАЙДЕНО");
  // A state of 0 means off, so it is switched on; any other value switches it off. For example,
  // device 7 reads 0, gets 1 written, and its line changes to the on text.
  const bool switch_on = state == 0;
  bus_.SetSramDevice(number, kSwitchStateCell, switch_on ? 1 : 0, kCommandPollLimit);
  device_lines_[selected] =
      DeviceLine(number, DeviceName(kSwitchDeviceType, number_text, host_.DeviceNames()),
                 switch_on ? kDeviceOnText : kDeviceOffText);
  window_.ShowFromTop(device_lines_);
  window_.MoveDownTo(device_lines_, selected);
}

void Menu::ShowDeviceError(std::wstring first, std::wstring second) {
  error_lines_ = {std::move(first), std::move(second)};
  // The hints of the error page: "Изменить" would offer what the page cannot do.
  SetHints(MenuPage::kDeviceError);
  ShowPage(MenuPage::kDeviceError, error_lines_);
  // Depth 1 so that left returns to the main page.
  depth_ = 1;
}

void Menu::OpenProcesses() {
  SetHints(MenuPage::kProcesses);
  ListProcesses(desktop_, process_names_);
  SortProcessNames(process_names_);
  ShowPage(MenuPage::kProcesses, process_names_);
  // Set after ShowPage; BackToMainPage clears it again when leaving.
  title_ = menu_texts::kProcessTitle;
  depth_ = 1;
}

void Menu::OpenInfo() {
  SetHints(MenuPage::kInfo);
  ShowPage(MenuPage::kInfo, info_lines_);
  depth_ = 1;
}

void Menu::Shutdown() {
  // While a countdown is showing it keeps its own code and seconds, and the menu stays open on the
  // main page.
  if (countdown_.visible()) return;
  // Hides the menu right after starting the countdown, so only the countdown stays on screen.
  countdown_.StartCountdown(menu_texts::kShutdownSeconds, menu_texts::kShutdownAction);
  Hide();
}

// The button name used inside the hints comes from CodToDeistvie with 2; the up and down hints use
// 0 and take that text whole.
std::wstring Menu::Button(int role) const { return roles_.CodToDeistvie(role, 2); }

void Menu::SetHints(MenuPage page) {
  // The up and down hints are the same on every page. The four other places depend on the page,
  // and an empty string leaves a place blank.
  hints_[kHintUp] = roles_.CodToDeistvie(kRoleUp, 0);
  hints_[kHintDown] = roles_.CodToDeistvie(kRoleDown, 0);
  const std::wstring back = L"Назад " + Button(kRoleLeft);
  const std::wstring exit = L"Выход " + Button(kRoleOpenMenu);
  auto set = [this](std::wstring middle_top, std::wstring middle_bottom, std::wstring right_top,
                    std::wstring right_bottom) {
    hints_[kHintMiddleTop] = std::move(middle_top);
    hints_[kHintMiddleBottom] = std::move(middle_bottom);
    hints_[kHintRightTop] = std::move(right_top);
    hints_[kHintRightBottom] = std::move(right_bottom);
  };
  switch (page) {
    case MenuPage::kMain:
      return set(L"Выбор  " + Button(kRoleRight), exit, L"", L"");
    case MenuPage::kFiles:
      return set(L"Далее  " + Button(kRoleRight), back, L"Открыть " + Button(kRoleOk), exit);
    case MenuPage::kPrograms:
      return set(L"Выбор " + Button(kRoleRight) + L" , " + Button(kRoleOk), back, L"", exit);
    case MenuPage::kInfo:
    case MenuPage::kDeviceError:
      return set(back, exit, L"", L"");
    case MenuPage::kProcesses:
      return set(back, L"Завершить " + Button(kRoleOk), exit, L"");
    case MenuPage::kDevices:
      return set(back, L"Изменить " + Button(kRoleRight), exit, L"");
  }
}

}  // namespace zorvik
