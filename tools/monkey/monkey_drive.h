// The drive a monkey run works on: a scratch copy of a source drive with traps that lead
// outside it, and the checks that the editor left it sound.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace monkey {

class ScratchDrive {
   public:
    // Copies the drive `source` into a new folder under the system's temporary folder and
    // plants the traps: \VELKO\OUT\ a folder link to a folder outside, \VELKO\ANIM\A.VKA a
    // file link to a file outside, and WALK.VKA, PAL.PAL and VELKO.CFG hard links to files
    // outside. Throws std::filesystem::filesystem_error when the copy cannot be made.
    explicit ScratchDrive(const std::filesystem::path& source);
    // Removes the whole folder unless keep() was called.
    ~ScratchDrive();
    ScratchDrive(const ScratchDrive&) = delete;
    ScratchDrive& operator=(const ScratchDrive&) = delete;

    // The folder holding the drive, the outside folder and the runner's own files.
    const std::filesystem::path& folder() const { return folder_; }
    // The host folder that is drive C:.
    std::filesystem::path drive() const { return folder_ / "drive"; }
    // Plants every trap anew where a session replaced it (a save or Quit renames its file
    // over a link): each session meets all of them. Called by the runner before a session.
    void replant();

    // Leaves the folder in place at the end, for a look after a failure.
    void keep() { keep_ = true; }

    // What is wrong on the drive, one line each, empty when sound: a temporary file left, an
    // animation, palette or configuration file the editor cannot load, a changed or new file
    // outside the drive.
    std::vector<std::string> problems() const;

   private:
    std::filesystem::path outside() const { return folder_ / "outside"; }
    // Writes `name` outside with the bytes of `copyOf`, to be hard-linked as `inDrive`.
    void plant_hard_link(const std::filesystem::path& copyOf, const std::string& name,
                         const std::filesystem::path& inDrive);

    // A trap: `inDrive` is a hard link to, or a link to the file or folder, `target`.
    struct Link {
        std::filesystem::path inDrive, target;
        enum Kind { hard, file, folder } kind;
    };

    std::filesystem::path folder_;
    std::vector<Link> links_;
    std::map<std::string, std::string> outsideFiles_;  // name -> bytes as planted
    bool keep_ = false;
};

}  // namespace monkey
