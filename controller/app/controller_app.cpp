/*
 * Builds the controller program and runs its life cycle. The constructor wires the parts declared
 * in the header by reference and through lambdas capturing this, which call other members only
 * when invoked later. Start connects the main window's events to the presenter, editors, dialogs,
 * data files and notices, creates the windows, then runs StartUp, which loads modules, sounds,
 * settings, lists, catalogue, receiver connection and database in a fixed order before filling the
 * window. ShutDown runs on close; the destructor deactivates the receiver again.
 */
#include "controller/app/controller_app.h"

#include <cstdlib>
#include <optional>

#include "common/suite_contract.h"
#include "common/win32/program_file.h"
#include "controller/core/settings/data_folder.h"
#include "controller/win32/mixer/system_mixer.h"

namespace zorvik {

ProgramPaths CurrentProgramPaths() {
  const std::wstring file = OwnProgramFile();
  return {file, ProgramFolderOf(file)};
}

// Members are constructed in their declaration order in the header, not in the order of this list,
// so notices_ and settings_ receive references to indicators_, window_ and others before those are
// built; such references may be stored here but not used until construction ends.
ControllerApp::ControllerApp(ProgramPaths paths)
    : paths_(paths),
      notices_([this] { return window_.hwnd(); }, indicators_,
               [this](int seconds, std::wstring_view action) {
                 // The notices' countdown request is handed to the core's countdown.
                 core_.countdown().StartCountdown(seconds, action);
               },
               DataFolder(paths.program_folder) + L"help\\"),
      menu_host_(settings_, lists_, kSuiteVersion),
      settings_(registry_, settings_host_, notices_, paths),
      alttab_timer_(600, [this] { input_.OnAltTabTick(); }),
      minute_timer_(60000, [this] { timer_.OnMinuteTick(); }),
      input_(input_system_, alttab_timer_),
      timer_(minute_timer_, command_host_, notices_),
      indicators_(settings_.values(),
                  [this](const std::wstring& title, const std::wstring& text) {
                    // Indicator balloons appear on the main window for kBalloonTimeoutMs.
                    window_.ShowBalloon(title, text, kBalloonTimeoutMs);
                  }),
      mixer_device_(OpenSystemMixer()),
      volume_(mixer_table_, indicators_),
      bus_(port_),
      executor_({command_host_, notices_, desktop_, input_, timer_, volume_, bus_, clock_}),
      core_({database_, presenter_, press_sounds_, executor_, desktop_, menu_files_, bus_, menu_host_,
             pulse_timer_, SoundFolder(paths.program_folder),
             // At the end of a countdown the program closes as on every close, saving its data.
             [this] { PostMessageW(window_.hwnd(), WM_CLOSE, 0, 0); }}),
      receiver_(core_.presses()),
      countdown_window_(core_.countdown(), database_.Roles(),
                        {[this] { core_.countdown().Tick(); },
                         [this] { core_.countdown().Close(); }}),
      menu_window_(core_.menu(), [this] { core_.menu().Close(); }),
      list_editor_(database_, presenter_, notices_, core_.presses()),
      // The preview shows the lines as the command will: for 4 seconds, unless indications are
      // switched off.
      command_dialogs_([this](const std::wstring& upper,
                              const std::wstring& lower) {
                         notices_.ShowInfo(upper, lower, true, 4);
                       },
                       [this] { return window_.hwnd(); }, DeviceLister(bus_, kSiteAddress),
                       [this]() -> const TextGrid& { return lists_.device_names; }),
      modules_(DataFolder(paths.program_folder) + kModuleFolderName + L"\\", module_dialog_,
               notices_),
      authoring_(database_, catalogue_, command_dialogs_, notices_, presenter_, &modules_),
      virtual_remote_(core_.virtual_remote(),
                      {[this](int index) { core_.virtual_remote().MouseMove(index); },
                       [this](int index) { core_.virtual_remote().MouseDown(index); },
                       [this](int index) { core_.virtual_remote().MouseUp(index); },
                       [this] { notices_.OpenHelp(HelpAction::kInterfaceHelp); }}),
      settings_window_(settings_, indicators_, receiver_control_, port_, paths.program_folder) {
  // These handlers are set in the body because they reach the windows, which exist only once every
  // member has been constructed.
  pulse_timer_.SetOnTick([this] { core_.virtual_remote().Tick(); });
  core_.countdown().set_on_change(
      [this](CountdownChange change) { countdown_window_.CountdownChanged(change); });
  core_.menu().set_on_change([this](MenuChange change) { menu_window_.MenuChanged(change); });
  core_.virtual_remote().set_on_change(
      [this](VirtualRemoteChange change) { virtual_remote_.RemoteChanged(change); });
  // The mixer table gets the raw device pointer; mixer_device_ keeps ownership, so the device
  // lives as long as this object.
  mixer_table_.OpenMixer(mixer_device_.get());
#ifdef ZORVIK_TEST_BUILD
  // The program's own tests let a countdown run out without shutting the machine down.
  if (const wchar_t* power_log = _wgetenv(L"ZORVIK_TEST_POWER_LOG_ONLY")) {
    // Only in test builds: the variable's value is handed to the desktop's power log.
    desktop_.SetPowerLog(power_log);
  }
#endif
}

// Also deactivates the receiver when ShutDown never ran, for example when Start failed.
ControllerApp::~ControllerApp() { receiver_.client().Deactivate(); }

bool ControllerApp::Start() {
  zorvik::MainWindow::Events events;
  events.on_close = [this] { ShutDown(); };
  // At session end only the data is saved; WinLIRC and the receiver are left as they are.
  events.on_query_end_session = [this] { data_files_.SaveData(); };
  events.on_resume = [this] { receiver_.client().Resume(); };
  events.on_remote_selected = [this](int remote) { presenter_.OnRemoteChosen(remote); };
  events.on_button_selected = [this](int button) { presenter_.OnButtonChosen(button); };
  // Backups are made here; every other list operation goes to the list editor.
  events.on_list_operation = [this](ListOperation operation) {
    if (operation == ListOperation::kBackup) {
      MakeBackup(paths_.program_folder, TitleText(), registry_, notices_, data_files_);
    } else {
      list_editor_.Perform(operation);
    }
  };
  events.on_assign_role = [this](int row) { presenter_.OnAssignRole(row); };
  events.on_clear_role = [this](int row) { presenter_.OnClearRole(row); };
  // Each change of the lists is saved at once, and the whole file again on closing.
  events.on_menu_programs = [this] {
    // The callback stores and saves each change while the window is open; the returned list is
    // then stored and saved again.
    lists_.programs = menu_programs_.ShowModal(lists_.programs, [this](const TextGrid& programs) {
      lists_.programs = programs;
      data_files_.SaveListsShowingErrors();
    });
    data_files_.SaveListsShowingErrors();
  };
  events.on_device_names = [this] {
    lists_.device_names =
        device_names_window_.ShowModal(lists_.device_names, [this](const TextGrid& names) {
          lists_.device_names = names;
          data_files_.SaveListsShowingErrors();
        });
    data_files_.SaveListsShowingErrors();
  };
  events.on_receiver_driver = [this] { IrdaDriverDialog().Show(window_.hwnd()); };
  events.on_settings = [this] {
    // A stored value that does not convert is reported and the window is not shown.
    if (const auto error = EditSettings(settings_, settings_window_, indicators_)) {
      notices_.ShowError(
          L"\"" + error->text + L"\" - недопустимое значение параметра " + error->name,
          kListErrorCaption);
    }
  };
  // at() throws std::out_of_range for an index outside HelpLinks().
  events.on_help_link = [this](int index) { notices_.OpenHelp(HelpLinks().at(index).action); };
  events.on_add_command = [this](int section, int index) {
    authoring_.AddCommand(CommandNode{section, index});
  };
  events.on_remove_checked = [this](const std::vector<bool>& checked) {
    authoring_.RemoveCheckedCommands(checked);
  };
  events.on_modules_node_clicked = [this] { presenter_.ScanModules(); };
  events.on_add_module = [this] { presenter_.OnAddModule(); };
  events.on_delete_module = [this](std::optional<int> node) { presenter_.OnDeleteModule(node); };
  events.on_module_help = [this] { notices_.OpenHelp(HelpAction::kModulesHelp); };
  events.on_scenario_tab = [this](int tab) { presenter_.OnScenarioTab(tab); };
  window_.set_backup_available(true);
  // Windows are created in this order and the first failure stops the chain, leaving the rest
  // uncreated; any failure makes Start return false.
  if (!window_.Create(TitleText(), events) ||
      !countdown_window_.Create() || !menu_window_.Create() || !indicators_.Create() ||
      !virtual_remote_.Create(window_.hwnd(), 280, 130) || !menu_programs_.Create(window_.hwnd()) ||
      !device_names_window_.Create(window_.hwnd()) ||
      !settings_window_.Create(window_.hwnd()) || !module_dialog_.Create(window_.hwnd()) ||
      !command_dialogs_.Create(
          window_.hwnd(), mixer_table_.ListDestinations(),
          [this](int destination) { return mixer_table_.ListSources(destination); })) {
    return false;
  }
  // The virtual remote's window becomes the main window's page 4.
  window_.AddPageWindow(4, virtual_remote_.hwnd());
  // Start-up runs before the window is shown, so it appears already filled.
  StartUp();
  if (!window_.hidden()) ShowWindow(window_.hwnd(), SW_SHOWNORMAL);
  return true;
}

// Yields "ZORVIK - ", the version, then two spaces and "ZE-Rareviza".
std::wstring ControllerApp::TitleText() {
  return std::wstring(L"ZORVIK - ") + kSuiteVersion + L"  ZE-Rareviza";
}

void ControllerApp::StartUp() {
  presenter_.ScanModules();
  // The sound file list is filled before the settings are loaded.
  settings_.values().sounds = ListSoundFiles(SoundFolder(paths_.program_folder));
  settings_.LoadSettings(true);  // an error ends the load; start-up goes on
  const Settings& values = settings_.values();
  // The port and WinLIRC use values loaded just above, so they come after LoadSettings.
  port_.UseSerialAdapter(values.device_port);
  if (values.start_winlirc) winlirc_.StartUnlessRunning(values.winlirc_path);
  core_.dispatcher().set_press_armed(true);
  data_files_.LoadLists();
  catalogue_.BuildCatalogue();
  // The indicator is set before Connect, so the first connection state reaches the settings
  // window.
  receiver_.client().SetIndicator(
      [this](bool connected) { settings_window_.SetConnected(connected); });
  receiver_.client().Connect();
  data_files_.LoadDatabase();
  // Filling the window comes last, after lists, catalogue and database are loaded.
  presenter_.FillAll();
}

void ControllerApp::ShutDown() {
  // Data is saved first, before WinLIRC is asked to end and the receiver is let go.
  data_files_.SaveData();
  if (settings_.values().close_winlirc) winlirc_.AskToEnd(kWmClose, 1);
  receiver_.client().Deactivate();
}

}  // namespace zorvik
