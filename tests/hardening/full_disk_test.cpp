// A full disk while saving: the save fails with a message naming the file, the earlier file stays
// as it was and nothing partial is left. Runs on a small tmpfs, which only root may mount; the
// tests are skipped otherwise.
#include "hardening_support.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include "generator/core/run/project_files.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using namespace hardening;

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        disk = dir.Path() / "disk";
        fs::create_directories(disk);
        if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
        // In a mount namespace of this process's own the tmpfs goes with the process, even when it
        // crashes or is killed on a timeout before TearDown; where none can be made, TearDown alone
        // unmounts it.
        static const bool ownNamespace =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        (void)ownNamespace;
        if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4m") != 0)
            GTEST_SKIP() << "tmpfs not mountable: " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override {
        if (mounted) umount2(disk.c_str(), MNT_DETACH);
    }

    // Fills the disk, then gives back `spare` bytes.
    void Fill(std::uintmax_t spare) {
        const fs::path filler = disk / "fueller";
        {
            std::FILE* out = std::fopen(filler.c_str(), "wb");
            ASSERT_NE(out, nullptr);
            const std::string block(64 * 1024, 'x');
            while (std::fwrite(block.data(), 1, block.size(), out) == block.size()) {
            }
            std::fclose(out);
        }
        const auto size = fs::file_size(filler);
        fs::resize_file(filler, size > spare ? size - spare : 0);
    }

    testing_support::ScratchDir dir;
    fs::path disk;
    bool mounted = false;
};

TEST_F(FullDisk, DocumentRunKeepsEarlierPdf) {
    testing_run::EnsureApplication();
    const fs::path programDir = VELMORA_PROGRAM_DIR;
    const fs::path target = disk / "anlage.pdf";
    ASSERT_TRUE(testing_run::RunExport(kKleinanlage, programDir, target).Outcome.Ok);
    const std::string earlier = Bytes(target);

    // No room at all, room for a few blocks, room for most of the new document.
    for (const std::uintmax_t spare :
         {std::uintmax_t(0), std::uintmax_t(16 * 1024), std::uintmax_t(400 * 1024)}) {
        Fill(spare);
        const auto run = testing_run::RunExport(kBeispielanlage, programDir, target);
        EXPECT_FALSE(run.Outcome.Ok) << spare << " bytes free";
        EXPECT_EQ(run.Outcome.Message, core::Captions().FehlerPdf);
        EXPECT_NE(run.Outcome.Cause.find("anlage.pdf"), std::string::npos) << run.Outcome.Cause;
        EXPECT_NE(run.Outcome.Cause.find("Datenträger voll"), std::string::npos) << run.Outcome.Cause;
        EXPECT_EQ(Bytes(target), earlier) << spare << " bytes free";
        EXPECT_EQ(Entries(disk), (std::vector<std::string>{"anlage.pdf", "fueller"}))
            << spare << " bytes free";
        fs::remove(disk / "fueller");
    }
}

TEST_F(FullDisk, ProjectAndOptionsFilesStayAsTheyWere) {
    const fs::path programDir = disk;
    fs::create_directories(disk / "Projekte");
    fs::create_directories(disk / "Velm");
    const fs::path projekt = disk / "Projekte" / "anlage.velm";
    core::CoverData alt;
    alt.Kundenname = "Alter Kunde";
    alt.Logo = QImage(200, 100, QImage::Format_RGB32);
    alt.Logo.fill(Qt::white);
    core::ProjektDateiSchreiben(projekt, alt);
    core::OptionenSchreiben(programDir, alt);
    const std::string projektVorher = Bytes(projekt);
    const std::string textVorher = Bytes(disk / "Velm" / "Logo1.txt");
    const std::string logoVorher = Bytes(disk / "Velm" / "Logo1.bmp");

    core::CoverData neu = alt;
    neu.Kundenname = std::string(20000, 'K');
    neu.Ueberschrift1 = std::string(20000, 'U');
    neu.Logo = QImage(800, 600, QImage::Format_RGB32);
    neu.Logo.fill(Qt::red);
    for (const std::uintmax_t spare : {std::uintmax_t(0), std::uintmax_t(8 * 1024)}) {
        Fill(spare);
        EXPECT_THROW(core::ProjektDateiSchreiben(projekt, neu), platform::FileError);
        try {
            core::OptionenSchreiben(programDir, neu);
            ADD_FAILURE() << "options saved on a full disk";
        } catch (const platform::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("Logo1"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Bytes(projekt), projektVorher);
        EXPECT_EQ(Bytes(disk / "Velm" / "Logo1.txt"), textVorher);
        EXPECT_EQ(Bytes(disk / "Velm" / "Logo1.bmp"), logoVorher);
        EXPECT_EQ(Entries(disk / "Projekte"), std::vector<std::string>{"anlage.velm"});
        EXPECT_EQ(Entries(disk / "Velm"), (std::vector<std::string>{"Logo1.bmp", "Logo1.txt"}));
        fs::remove(disk / "fueller");
    }
}

} // namespace
