// The file of the game left unfinished, in the platform's application-data place (not the
// settings file). It is written whole or not at all, so that a crash or a kill in the
// middle of a write leaves the previous save as it was; a file that cannot be read back
// is moved aside and kept, never deleted.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <utility>

namespace bsz {

class GameFile {
public:
    explicit GameFile(QString path) : path_(std::move(path)) {}

    // saved-game.json in the application-data place, or in the folder given to
    // UseFolderForTests.
    static QString DefaultPath();
    // Tests run many at once: each keeps its saved game in a folder of its own.
    static void UseFolderForTests(const QString& folder);

    const QString& Path() const { return path_; }
    bool Exists() const;
    // The file's bytes, or nothing with the reason.
    std::optional<std::string> Read(QString& error) const;
    // Replaces the file with the text, checking every step; false with the reason.
    bool Write(const std::string& text, QString& error);
    void Remove();
    // Renames the file to a name of its own beside it and returns that name, or "" when
    // the file could not be moved.
    QString MoveAside();

private:
    QString path_;
};

}  // namespace bsz
