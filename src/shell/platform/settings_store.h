// The settings of the game (options, the window's place and size, the statistics) as
// "Section/Key" texts: read from the settings file when the store is made, kept in memory,
// and written back whole when asked, so that a failed write never leaves the file shorter
// than it was. A store whose file cannot be written at all knows why from the start, and
// then never writes over it.
#pragma once

#include <QMap>
#include <QString>
#include <optional>

namespace bsz {

class SettingsStore {
public:
    // The file of the user's settings; on Windows they live in the registry.
    static QString DefaultPath();

    explicit SettingsStore(QString path);

    const QString& Path() const { return path_; }
    std::optional<QString> Value(const QString& key) const;
    void SetValue(const QString& key, const QString& value);
    bool HasChanges() const { return changed_; }
    // Writes the values set in this run into the file, keeping what else it holds, when one
    // changed since the last save; false with the reason, and the next save tries again.
    bool Save(QString& error);
    // Why the file cannot be stored at all ("" when it can): a folder in its place, a file
    // that cannot be read or is read-only, or a read-only folder.
    const QString& Trouble() const { return trouble_; }

private:
    QString path_;
    QMap<QString, QString> values_;
    QMap<QString, QString> set_;
    bool changed_ = false;
    QString trouble_;
};

// The settings as the settings file holds them, in the form Qt's own settings read back.
QByteArray IniText(const QMap<QString, QString>& values);

}  // namespace bsz
