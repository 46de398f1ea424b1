/*
 * Builds a throwaway copy of an editor drive in the system temp folder, with an outside folder of
 * planted files. Around the drive it sets traps: a folder symlink, a file symlink and hard links,
 * all leading to outside files. The constructor copies the source drive, records each planted
 * file's bytes in outsideFiles_ and each trap in links_, then calls replant, which main calls
 * again before each session. problems checks each animation, palette and configuration on the
 * drive, flags leftover .TMP entries, and verifies that the outside folder holds exactly the
 * planted bytes. The destructor deletes it all unless keep_ is set.
 */
#include "tools/monkey/monkey_drive.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include <unistd.h>

#include "formats/animation_file.h"
#include "formats/config_file.h"
#include "formats/palette_file.h"

namespace fs = std::filesystem;

namespace monkey {

namespace {

constexpr int kMaxDelay = 1000;       // the editor's delays and speed stay within 0..1000 ms
constexpr uint8_t kMaxDacLevel = 63;  // a colour component in the files
constexpr int16_t kPlantedMouseSpeed = 50;

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool has_signature(const std::string& bytes) {
    // The size is checked first so memcmp never reads past a short file.
    return bytes.size() >= formats::kSignatureBytes &&
           std::memcmp(bytes.data(), formats::kFileSignature, formats::kSignatureBytes) == 0;
}

bool colours_in_range(const std::string& bytes) {
    if (bytes.size() < formats::kFileColoursAt + formats::kFileColourBytes) return false;
    const auto first = bytes.begin() + formats::kFileColoursAt;
    return std::all_of(first, first + formats::kFileColourBytes,
                       [](char c) { return static_cast<uint8_t>(c) <= kMaxDacLevel; });
}

// Why an animation file is not one the editor saves; empty when it is.
std::string animation_fault(const std::string& bytes) {
    // animation_file_valid runs first, so decode_animation only sees data it accepts; the decoded
    // file is held on the heap.
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (!formats::animation_file_valid(data, bytes.size())) return "not a loadable animation";
    if (!has_signature(bytes)) return "no signature";
    if (!colours_in_range(bytes)) return "a colour component above 63";
    auto file = std::make_unique<formats::AnimationFile>();
    formats::decode_animation(data, *file);
    if (file->speed > kMaxDelay) return "speed " + std::to_string(file->speed);
    // Only the first frameCount delays are checked, and frames are reported from 1, so a bad third
    // delay reads 'frame 3 delay ...'.
    for (int i = 0; i < file->frameCount; ++i)
        if (file->delays[size_t(i)] > kMaxDelay)
            return "frame " + std::to_string(i + 1) + " delay " +
                   std::to_string(file->delays[size_t(i)]);
    return {};
}

std::string palette_fault(const std::string& bytes) {
    if (bytes.size() != formats::kPaletteFileBytes)
        return std::to_string(bytes.size()) + " bytes instead of " +
               std::to_string(formats::kPaletteFileBytes);
    if (!has_signature(bytes)) return "no signature";
    if (!colours_in_range(bytes)) return "a colour component above 63";
    return {};
}

std::string config_fault(const std::string& bytes) {
    if (bytes.size() != formats::kConfigBytes)
        return std::to_string(bytes.size()) + " bytes instead of " +
               std::to_string(formats::kConfigBytes);
    if (!has_signature(bytes)) return "no signature";
    // Each directory field follows the signature at a fixed width. It must hold a NUL inside that
    // width with a backslash just before it: '\\VELKO\\PAL\\' passes, while an empty field or
    // '\\VELKO' fails.
    for (size_t field = 0; field < formats::kConfigDirFields; ++field) {
        const char* dir =
            bytes.data() + formats::kSignatureBytes + field * formats::kConfigDirBytes;
        const size_t length = strnlen(dir, formats::kConfigDirBytes);
        if (length == formats::kConfigDirBytes) return "a directory without its terminator";
        if (length == 0 || dir[length - 1] != '\\') return "a directory without a final backslash";
    }
    return {};
}

}  // namespace

ScratchDrive::ScratchDrive(const fs::path& source) {
    static std::atomic<int> serial{0};
    // The process id and a serial keep apart the folders of concurrent runs and of several drives
    // in one run. remove_all clears a leftover of the same name.
    folder_ = fs::temp_directory_path() /
              ("velko_monkey_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(folder_);
    fs::create_directories(outside());
    fs::copy(source, drive(), fs::copy_options::recursive);
    const fs::path velko = drive() / "VELKO";

    // SECRET.TXT is recorded with its bytes. VELKO/OUT becomes a folder symlink to the outside
    // folder, so anything a session saves through OUT shows up in problems as a new or changed
    // outside file.
    outsideFiles_["SECRET.TXT"] = "a file outside the drive";
    write_bytes(outside() / "SECRET.TXT", outsideFiles_["SECRET.TXT"]);
    links_.push_back({velko / "OUT", outside(), Link::folder});

    // Animations and palettes the sessions save by name, and the configuration Quit writes.
    fs::path anyAnimation, anyPalette;
    // Extensions are compared in upper case, and the last match in iteration order is kept.
    for (const auto& e : fs::directory_iterator(velko / "ANIM"))
        if (upper(e.path().extension().string()) == ".VKA") anyAnimation = e.path();
    for (const auto& e : fs::directory_iterator(velko / "PAL"))
        if (upper(e.path().extension().string()) == ".PAL") anyPalette = e.path();
    if (!anyAnimation.empty()) {
        // WALK.VKA becomes a hard link to an outside copy, so saving into that file in place would
        // change the outside bytes. A.VKA becomes a symlink to another outside copy.
        plant_hard_link(anyAnimation, "WALK.VKA", velko / "ANIM" / "WALK.VKA");
        outsideFiles_["LINKED.VKA"] = read_bytes(anyAnimation);
        write_bytes(outside() / "LINKED.VKA", outsideFiles_["LINKED.VKA"]);
        links_.push_back({velko / "ANIM" / "A.VKA", outside() / "LINKED.VKA", Link::file});
    }
    if (!anyPalette.empty()) plant_hard_link(anyPalette, "PAL.PAL", velko / "PAL" / "PAL.PAL");

    formats::ConfigFile config;
    std::strcpy(config.palDir, "\\VELKO\\PAL\\");
    std::strcpy(config.animDir, "\\VELKO\\ANIM\\");
    std::strcpy(config.pcxDir, "\\VELKO\\PCX\\");
    config.mouseSpeed = kPlantedMouseSpeed;
    // The configuration is encoded into a temporary file, which plant_hard_link copies into the
    // outside folder before it is removed.
    uint8_t bytes[formats::kConfigBytes];
    const size_t length = formats::encode_config(config, bytes);
    const fs::path planted = folder_ / "planted.cfg";
    write_bytes(planted, std::string(reinterpret_cast<const char*>(bytes), length));
    plant_hard_link(planted, formats::kConfigFileName, velko / formats::kConfigFileName);
    fs::remove(planted);
    // Nothing is linked until this call. replant replaces whatever the copied drive held at each
    // trap path, including its own configuration file.
    replant();
}

void ScratchDrive::replant() {
    // A trap that still stands is left alone: a hard link must still be the same file as its
    // target, and a symlink must still point at the same target. Anything else at the path,
    // whether a copy, a folder or a changed link, is removed and the trap recreated.
    for (const Link& link : links_) {
        std::error_code ec;
        // The error_code overload keeps a missing path from throwing, and its status then fails
        // both tests. exists is checked before equivalent, which would throw on a missing path.
        const auto status = fs::symlink_status(link.inDrive, ec);
        switch (link.kind) {
            case Link::hard:
                if (fs::exists(status) && fs::equivalent(link.inDrive, link.target)) continue;
                break;
            case Link::file:
            case Link::folder:
                if (fs::is_symlink(status) && fs::read_symlink(link.inDrive) == link.target)
                    continue;
                break;
        }
        fs::remove_all(link.inDrive);
        if (link.kind == Link::hard)
            fs::create_hard_link(link.target, link.inDrive);
        else if (link.kind == Link::file)
            fs::create_symlink(link.target, link.inDrive);
        else
            fs::create_directory_symlink(link.target, link.inDrive);
    }
}

ScratchDrive::~ScratchDrive() {
    if (keep_) return;
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

void ScratchDrive::plant_hard_link(const fs::path& copyOf, const std::string& name,
                                   const fs::path& inDrive) {
    // The outside copy and its recorded bytes are made now; the link itself is made by replant.
    outsideFiles_[name] = read_bytes(copyOf);
    write_bytes(outside() / name, outsideFiles_[name]);
    links_.push_back({inDrive, outside() / name, Link::hard});
}

std::vector<std::string> ScratchDrive::problems() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(drive())) {
        // recursive_directory_iterator does not follow folder symlinks by default, and symlinked
        // files are skipped here. OUT and A.VKA are therefore judged only through the outside
        // check.
        if (entry.is_symlink()) continue;  // the traps; what they lead to is checked below
        const fs::path& path = entry.path();
        const std::string where = path.lexically_relative(drive()).string();
        const std::string name = upper(path.filename().string());
        const std::string ext = upper(path.extension().string());
        // .TMP is flagged for any entry, folders included, before the regular-file test.
        if (ext == ".TMP") found.push_back("temporary file left: " + where);
        if (!entry.is_regular_file()) continue;
        std::string fault;
        if (ext == ".VKA")
            fault = animation_fault(read_bytes(path));
        else if (ext == ".PAL")
            fault = palette_fault(read_bytes(path));
        else if (name == formats::kConfigFileName)
            fault = config_fault(read_bytes(path));
        if (!fault.empty()) found.push_back(where + ": " + fault);
    }
    size_t outsideCount = 0;
    // Each outside file must carry a planted name and exactly its planted bytes; fewer entries
    // than planted names means one was deleted.
    for (const auto& entry : fs::directory_iterator(outside())) {
        ++outsideCount;
        const std::string name = entry.path().filename().string();
        const auto planted = outsideFiles_.find(name);
        if (planted == outsideFiles_.end())
            found.push_back("new file outside the drive: " + entry.path().string());
        else if (read_bytes(entry.path()) != planted->second)
            found.push_back("file outside the drive changed: " + entry.path().string());
    }
    if (outsideCount < outsideFiles_.size()) found.push_back("a file outside the drive is gone");
    return found;
}

}  // namespace monkey
