/*
 * Checks what a profile keeps on disk: settings, secrets and the device identifier. Values are
 * usually written through one short-lived object and read through another on the same path, so
 * what is compared has gone through the file. FullDisk makes writes fail for as long as its scope
 * lasts, which lets a test change values during the failure and look at the file after it.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "driver/temporary_folder.h"
#include "host/file_secure_store.h"
#include "host/profile_folder.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, SettingValue>;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// While it exists, this process can write nothing to any file.
class FullDisk {
 public:
  // Writing past the limit raises SIGXFSZ, which would end the process, so it is ignored and the
  // write returns an error instead. Only the soft limit drops to zero: an unprivileged process
  // could not raise the hard one again.
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &former);
    const rlimit none{0, former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &former); }

 private:
  rlimit former{};
};

class ProfileTest : public testing::Test, public Tracked {
 protected:
  TemporaryFolder folder;
  const fs::path file = folder.Path() / "settings.sqlite";
};

TEST_F(ProfileTest, SettingsKeepTheirTypesAndBytes) {
  // The length of 28 is given because the text holds a zero byte, where a plain C string would
  // end. Its last byte, 0xff, is not valid UTF-8.
  const std::string text("1\0'); DROP TABLE settings; \xff", 28);
  SqliteSettingsFile(file).Write({{"text", text}, {"digits", "7"}, {"int", 7}, {"float", 7.0f}, {"gone", 1}});
  // No value removes the key, while an empty string is a value and stays.
  SqliteSettingsFile(file).Write({{"gone", std::nullopt}, {"empty", ""}});
  EXPECT_EQ(SqliteSettingsFile(file).ReadAll(),
            (Values{{"text", text}, {"digits", "7"}, {"int", 7}, {"float", 7.0f}, {"empty", ""}}));
}

TEST_F(ProfileTest, EachDamagedFileIsSetAsideUnchanged) {
  // Makes the file long enough for both the cut at 6000 bytes and the patch at 4096.
  SqliteSettingsFile(file).Write({{"coins", std::string(20'000, '9')}});
  const std::string sound = Contents(file);
  const std::vector<std::string> damaged{"not a database, but long enough to be taken for one",
                                         sound.substr(0, 6000),
                                         std::string(sound).replace(4096, 64, 64, '\xee')};

  for (const std::string& bytes : damaged) {
    // Overwrites the fresh file of the round before, so each round starts from one damaged file.
    std::ofstream(file, std::ios::binary) << bytes;
    SqliteSettingsFile(file).Write({{"fresh", 1}});
    EXPECT_EQ(SqliteSettingsFile(file).ReadAll(), (Values{{"fresh", 1}}));
  }
  for (std::size_t index = 0; index < damaged.size(); ++index) {
    // The copies are numbered from 1 in the order of the damage, so damaged[0] is found in
    // settings.sqlite.damaged-1.
    EXPECT_TRUE(Contents(file.string() + ".damaged-" + std::to_string(index + 1)) == damaged[index]) << index;
  }
}

TEST_F(ProfileTest, AFullDiskIsLoggedAndTheCommitTriedAgain) {
  int errors = 0;
  Log::OnMessage.AddListener(this, [&](std::string_view, LogType type) { errors += type == LogType::Error; });
  SqliteSettingsFile settings(file);
  Engine engine;
  Settings::Open(settings);
  {
    const FullDisk full;
    Settings::SetInt("coins", 500);
    engine.RunFrame(1);
    Settings::SetInt("claimed", 1);
    engine.RunFrame(10);
  }
  // Both frames together log a single error. Once the limit is lifted, the next frame writes both
  // values without their being set again.
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(settings.ReadAll(), testing::IsEmpty());

  engine.RunFrame(10);
  EXPECT_EQ(SqliteSettingsFile(file).ReadAll(), (Values{{"coins", 500}, {"claimed", 1}}));
}

TEST_F(ProfileTest, AFullDiskIsNotMistakenForDamage) {
  SqliteSettingsFile(file).Write({{"coins", 500}});
  // Whether opening throws is left open. What counts is that the coins are still there afterwards.
  try {
    const FullDisk full;
    SqliteSettingsFile reopened(file);
  } catch (const std::runtime_error&) {
    // Refusing to start is fine; starting afresh is not.
  }
  EXPECT_EQ(SqliteSettingsFile(file).ReadAll(), (Values{{"coins", 500}}));
}

TEST_F(ProfileTest, SecretsArePrivateAndOutlastAFullDisk) {
  {
    FileSecureStore store(file);
    store.Set("old", "1");
    // Looks at every entry in the folder, so a file the store puts beside its own must be private
    // too.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
    // Declared after the store and therefore destroyed before it: the limit is already lifted when
    // the store's destructor runs.
    const FullDisk full;
    store.Set("token", "abc");
    store.Remove("old");
  }
  const FileSecureStore store(file);
  EXPECT_EQ(store.Get("token"), "abc");
  EXPECT_EQ(store.Get("old"), std::nullopt);
}

TEST_F(ProfileTest, OneGameAtATimeHoldsAProfileAndItsIdentifier) {
  const fs::path path = folder.Path() / "new" / "profile";
  // An optional, so that reset can give up the profile in the middle of the test. The same
  // identifier afterwards shows that it belongs to the folder and not to the object.
  std::optional<ProfileFolder> first(path);
  const std::string identifier = first->DeviceIdentifier();
  EXPECT_THROW(ProfileFolder{path}, std::runtime_error);
  EXPECT_NE(ProfileFolder(folder.Path() / "other").DeviceIdentifier(), identifier);

  first.reset();
  EXPECT_EQ(ProfileFolder(path).DeviceIdentifier(), identifier);
}

}  // namespace
