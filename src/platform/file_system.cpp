/*
 * Saves files in one step on top of FileSystem. replaceFile resolves links, writes a uniquely
 * named temporary file beside the real target, renames it over the target and flushes the folder.
 * writeUserFile writes devices and pipes straight through, since those cannot be renamed over.
 */
#include "platform/file_system.h"

#include <random>

namespace lumo {
namespace {

std::string folderOf(const std::string& path)
{
    // "a/b/c.txt" gives "a/b", "/c.txt" gives "/", and "c.txt", with no slash, gives the current
    // folder ".".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "events.txt.tmp-3f9a2c1b": unique, so no other writer's file is reused.
std::string temporaryFor(const std::string& path)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device random;
    std::uint32_t bits = random();
    std::string name = path + ".tmp-";
    // Eight hex digits of four bits each, lowest bits first, use all 32 random bits.
    for (int i = 0; i < 8; ++i, bits >>= 4)
        name += kDigits[bits & 0xF];
    return name;
}

} // namespace

std::optional<FileError> replaceFile(FileSystem& files, const std::string& path, std::string_view bytes)
{
    // Resolving the link first puts the temporary file in the target's own folder, so the rename
    // replaces the target and leaves the link in place.
    const std::string target = files.linkTarget(path);
    const std::string temporary = temporaryFor(target);
    try {
        files.writeSynced(temporary, bytes);
        files.rename(temporary, target);
    } catch (const FileError& error) {
        try {
            files.remove(temporary);
        } catch (const FileError&) {
            // The failure that matters is the one above.
        }
        // The user knows their file, not our temporary one.
        throw FileError("write", path, error.error());
    }
    try {
        files.syncFolder(folderOf(target));
    } catch (const FileError& error) {
        // The rename has already replaced the file, so a failed folder flush is handed back rather
        // than thrown.
        return error;
    }
    return std::nullopt;
}

std::optional<FileError> writeUserFile(FileSystem& files, const std::string& path, std::string_view bytes)
{
    if (files.isSpecial(path)) {
        files.writePlain(path, bytes);
        return std::nullopt;
    }
    return replaceFile(files, path, bytes);
}

} // namespace lumo
