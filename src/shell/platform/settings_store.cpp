#include "shell/platform/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <utility>

#include "shell/platform/whole_file.h"

namespace bsz {
namespace {

#ifdef Q_OS_WIN
QSettings UserSettings() { return QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")); }
#endif

QMap<QString, QString> ReadAll([[maybe_unused]] const QString& path) {
#ifdef Q_OS_WIN
    const QSettings settings = UserSettings();
#else
    const QSettings settings(path, QSettings::IniFormat);
#endif
    QMap<QString, QString> values;
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        if (value.isValid()) {
            values.insert(key, value.toString());
        }
    }
    return values;
}

#ifndef Q_OS_WIN
// Why a file that is there cannot be read, or "".
QString ReadTrouble(const QString& path) {
    QFile file(path);
    if (!file.exists() || file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QStringLiteral("The settings file %1 cannot be read: %2.").arg(path, file.errorString());
}
#endif

QString StoreTrouble([[maybe_unused]] const QString& path) {
#ifdef Q_OS_WIN
    return {};
#else
    const QFileInfo file(path);
    if (file.isDir()) {
        return QStringLiteral("There is a folder where the settings file should be: %1.").arg(path);
    }
    if (QString unreadable = ReadTrouble(path); !unreadable.isEmpty()) {
        return unreadable;
    }
    if (file.exists() && !file.isWritable()) {
        return QStringLiteral("The settings file %1 is read-only.").arg(path);
    }
    const QFileInfo folder(file.absolutePath());
    if (folder.exists() && (!folder.isDir() || !folder.isWritable())) {
        return QStringLiteral("The folder %1 cannot be written to.").arg(folder.filePath());
    }
    return {};
#endif
}

// A key as Qt's settings write it: letters, digits, '_', '-' and '.' as they are, a '/'
// of a nested key as '\', anything else as %XX or %UXXXX.
QByteArray EscapedKey(const QString& key) {
    QByteArray out;
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                   (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-' || ch == u'.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            out += '%' + QByteArray::number(ch, 16).rightJustified(2, '0').toUpper();
        } else {
            out += "%U" + QByteArray::number(ch, 16).rightJustified(4, '0').toUpper();
        }
    }
    return out;
}

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A value in quotes, so that commas, semicolons and spaces at its ends read back as they
// are; a leading '@' is doubled, for Qt reads "@..." as a typed value.
QByteArray QuotedValue(const QString& value) {
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QString out = QStringLiteral("\"");
    bool hexBefore = false;
    for (const QChar c : text) {
        const char16_t ch = c.unicode();
        // A hex escape reads every hex digit after it: a digit that follows one is escaped too.
        if (hexBefore && IsHexDigit(c)) {
            out += QStringLiteral("\\x") + QString::number(ch, 16);
            continue;
        }
        hexBefore = false;
        switch (ch) {
            case u'"':
            case u'\\':
                out += u'\\';
                out += c;
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            default:
                if (ch < 0x20 || ch == 0x7F) {
                    out += QStringLiteral("\\x") + QString::number(ch, 16);
                    hexBefore = true;
                } else {
                    out += c;
                }
        }
    }
    out += u'"';
    return out.toUtf8();
}

QByteArray SectionLine(const QString& section) {
    if (section.isEmpty()) {
        return "[General]\n";
    }
    const QByteArray name = EscapedKey(section);
    // A section of its own called General is told apart from the keys of no section.
    return '[' + (name.compare("general", Qt::CaseInsensitive) == 0 ? '%' + name : name) + "]\n";
}

}  // namespace

QString SettingsStore::DefaultPath() {
#ifdef Q_OS_WIN
    return UserSettings().fileName();
#else
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("BSZ"),
                     QStringLiteral("BSZ"))
        .fileName();
#endif
}

SettingsStore::SettingsStore(QString path)
    : path_(std::move(path)), values_(ReadAll(path_)), trouble_(StoreTrouble(path_)) {
#ifndef Q_OS_WIN
    RemoveLeftTemporaries(path_);
#endif
}

std::optional<QString> SettingsStore::Value(const QString& key) const {
    const auto found = values_.constFind(key);
    if (found == values_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void SettingsStore::SetValue(const QString& key, const QString& value) {
    values_.insert(key, value);
    set_.insert(key, value);
    changed_ = true;
}

bool SettingsStore::Save(QString& error) {
    if (!trouble_.isEmpty()) {
        error = trouble_;
        return false;
    }
    if (!changed_) {
        return true;
    }
#ifdef Q_OS_WIN
    QSettings settings = UserSettings();
    for (auto it = set_.constBegin(); it != set_.constEnd(); ++it) {
        settings.setValue(it.key(), it.value());
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        error = QStringLiteral("The settings could not be written to the registry.");
        return false;
    }
#else
    // What the file holds now stays, under every value set in this run: a file that has
    // become unreadable is not written over with less than it holds.
    if (QString unreadable = ReadTrouble(path_); !unreadable.isEmpty()) {
        error = unreadable;
        return false;
    }
    QMap<QString, QString> merged = ReadAll(path_);
    for (auto it = set_.constBegin(); it != set_.constEnd(); ++it) {
        merged.insert(it.key(), it.value());
    }
    if (!WriteWholeFile(path_, IniText(merged), error)) {
        error = QStringLiteral("The settings file %1 could not be written: %2.").arg(path_, error);
        return false;
    }
#endif
    changed_ = false;
    return true;
}

QByteArray IniText(const QMap<QString, QString>& values) {
    // Grouped by section, the part of the key before its first '/'; keys without one
    // belong to no section and come first.
    QMap<QString, QByteArray> sections;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section] +=
            EscapedKey(it.key().mid(slash + 1)) + '=' + QuotedValue(it.value()) + '\n';
    }
    QByteArray text;
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        if (!text.isEmpty()) {
            text += '\n';
        }
        text += SectionLine(it.key()) + it.value();
    }
    return text;
}

}  // namespace bsz
