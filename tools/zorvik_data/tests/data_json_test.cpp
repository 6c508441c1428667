/*
 * Tests the conversions of the remote database and the menu-program lists to and from JSON: exact
 * round trips, defaults for omitted fields, and refusal of malformed documents. NoLookups returns
 * empty mixer lists and "?" for every device name, so descriptions do not depend on the machine
 * running the test.
 */
#include "tools/zorvik_data/data_json.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

class NoLookups : public DescriptionLookups {
 public:
  std::vector<std::wstring> MixerDestinations() const override { return {}; }
  std::vector<std::wstring> MixerSources(int) const override { return {}; }
  std::wstring DeviceName(std::wstring_view, std::wstring_view) const override { return L"?"; }
};

// The sample includes Cyrillic names, a remote with no buttons, a scenario text that is no
// command, a nonzero reserved field, a role and a selected remote, so that each survives the round
// trip.
RemoteDatabase SampleDatabase() {
  RemoteDatabase database;
  database.AppendRemote(L"Пульт");
  database.AppendRemote(L"empty remote");
  database.AppendButton(0, L"ВКЛ");
  database.AppendButton(0, L"Vol+");
  database.Scenario(0, 0, 0) = {L"RULLER_.ROUND+_.0000000.FALSE__"};
  database.Scenario(0, 1, 2) = {L"VOLUME_.MUTE___.0000000.FALSE__", L"not a command"};
  database.MutableRemote(0).MutableSlot(1).reserved3 = 77;
  database.Roles().SetEntry(kRoleOpenMenu, L"Пульт", L"ВКЛ");
  database.SetSelectedRemote(1);
  return database;
}

TEST(DataJson, DatabaseRoundTripsWithDescriptions) {
  const RemoteDatabase database = SampleDatabase();
  const Json json = DatabaseToJson(database, NoLookups());
  EXPECT_EQ(json["remotes"][0]["name"], "Пульт");
  // The role set through kRoleOpenMenu is expected at index 4 of roles.
  EXPECT_EQ(json["roles"][4]["button"], "ВКЛ");
  EXPECT_EQ(json["remotes"][0]["buttons"][1]["scenarios"][2][0]["description"],
            "Упр. звуком. Выкл/вкл. Задержка = 0 импульсам. без повтора");
  // Both the database and its second serialization must match, so converting back and forth is
  // stable.
  EXPECT_TRUE(DatabaseFromJson(json) == database);
  EXPECT_EQ(DatabaseToJson(DatabaseFromJson(json), NoLookups()), json);
}

TEST(DataJson, CommandsMayBeGivenAsPlainTextsAndMissingPartsTakeDefaults) {
  const Json json = Json::parse(R"({"kind": "remotes", "remotes": [
      {"name": "R", "buttons": [{"name": "B", "scenarios": [["INFORM_.TIME___.0000000.FALSE__"]]}]}]})");
  const RemoteDatabase database = DatabaseFromJson(json);
  EXPECT_EQ(database.Scenario(0, 0, 0).at(0), L"INFORM_.TIME___.0000000.FALSE__");
  // With the fields omitted, the expected defaults are slot_text "NO____", reserved1 3, no
  // selected remote, and a single space for a role's button.
  EXPECT_EQ(database.Button(0, 0).slot_text, L"NO____");
  EXPECT_EQ(database.Button(0, 0).reserved1, 3);
  EXPECT_EQ(database.SelectedRemote(), kNoRemote);
  EXPECT_EQ(database.Roles().Entry(0).button, L" ");
}

TEST(DataJson, DocumentsThatAreNoDataFileAreRefused) {
  // Refused in turn: a non-object, a wrong kind, remotes not an array, a name that is no string, a
  // button with four scenario lists, and a selected remote given as text.
  const char* refused[] = {
      R"([])",
      R"({"kind": "menu-programs"})",
      R"({"kind": "remotes", "remotes": {}})",
      R"({"kind": "remotes", "remotes": [{"name": 5}]})",
      R"({"kind": "remotes", "remotes": [{"name": "R", "buttons": [{"name": "B",
          "scenarios": [[], [], [], []]}]}]})",
      R"({"kind": "remotes", "selected_remote": "first"})",
  };
  for (const char* text : refused) {
    EXPECT_THROW(DatabaseFromJson(Json::parse(text)), std::exception) << text;
  }
  Json many = {{"kind", "remotes"}, {"remotes", Json::array()}};
  // One remote over kMaxRemotes must raise DataError specifically, not just any exception.
  for (int i = 0; i < kMaxRemotes + 1; ++i) many["remotes"].push_back({{"name", std::to_string(i)}});
  EXPECT_THROW(DatabaseFromJson(many), DataError);
}

TEST(DataJson, MenuProgramFileRoundTrips) {
  ProgramAndDeviceLists tables;
  tables.programs = TextGrid(2, 2);
  tables.programs.SetCell(0, 0, L"C:\\Program Files\\player.exe");
  tables.programs.SetCell(1, 0, L"Плеер");
  tables.device_names.SetCell(0, 0, L"3");
  tables.device_names.SetCell(1, 0, L"Лампа");
  const Json json = ListsFileToJson(tables);
  EXPECT_EQ(json["programs"]["cells"][1][0], "Плеер");
  EXPECT_TRUE(ListsFileFromJson(json) == tables);
  // A grid claiming a hundred million rows is refused with DataError.
  EXPECT_THROW(ListsFileFromJson(Json::parse(R"({"kind": "menu-programs",
      "programs": {"columns": 2, "rows": 100000000}})")), DataError);
}

}  // namespace
}  // namespace zorvik
