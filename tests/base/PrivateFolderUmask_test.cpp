// A folder made for members' data is its owner's alone (0700) whatever the umask: one that
// clears the owner's own bits (0277 leaves mkdir only 0500) included.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "base/PrivateFiles.h"
#include "support/OpenUmask.h"

namespace {

class Umask {
public:
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }

private:
    mode_t previous_;
};

TEST(PrivateFolderUmask, AFolderTheProgramMakesIs0700UnderAnyUmask)
{
    const struct {
        const char* what;
        bool (*make)(const QString&);
    } makers[] = {{"makePrivateFolder", makePrivateFolder},
                  {"ensurePrivateFolder", ensurePrivateFolder}};
    for (const mode_t mask : {mode_t(0277), mode_t(0), mode_t(077), mode_t(0777)}) {
        for (const auto& maker : makers) {
            SCOPED_TRACE(std::string(maker.what) + " under umask 0" + std::to_string(mask / 64) +
                         std::to_string(mask / 8 % 8) + std::to_string(mask % 8));
            QTemporaryDir root;
            const QString folder = root.filePath("private");
            {
                const Umask umask(mask);
                ASSERT_TRUE(maker.make(folder));
            }
            EXPECT_EQ(permissionBits(folder), 0700);
        }
    }
}

}  // namespace
