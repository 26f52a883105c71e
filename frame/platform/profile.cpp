#include "profile.h"

#include "codepage.h"
#include "process.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>
#include <vector>

namespace frame::platform {
namespace {

// What a file looked like when it was parsed; any difference means it changed on disk.
struct Stamp {
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const Stamp& o) const
    {
        return regular == o.regular && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

Stamp stampOf(const struct stat& st)
{
    Stamp s;
    if (!S_ISREG(st.st_mode)) return s;
    s.regular = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = st.st_mtim;
    s.changed = st.st_ctim;
    return s;
}

Stamp stampOf(const QByteArray& nativePath)
{
    struct stat st {};
    return ::stat(nativePath.constData(), &st) == 0 ? stampOf(st) : Stamp{};
}

// The open file a cached copy was read from. Asking it for its stamp is much cheaper
// than looking the path up again, and shows a file changed in place at once.
class OpenFile {
public:
    OpenFile() = default;
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(OpenFile&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    OpenFile& operator=(OpenFile&& o) noexcept
    {
        if (this != &o) {
            reset();
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { reset(); }

    int fd() const { return fd_; }
    // The stamp while the file still has a name; nothing once it was removed or
    // replaced, since then the path names another file (or none).
    std::optional<Stamp> stampWhileLinked() const
    {
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || st.st_nlink == 0) return std::nullopt;
        return stampOf(st);
    }

private:
    void reset()
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

// Opens the file for a cached copy and takes its stamp.
OpenFile openStamped(const QByteArray& nativePath, Stamp* stamp)
{
    int fd = -1;
    do {
        fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    OpenFile file(fd);
    struct stat st {};
    *stamp = fd >= 0 && ::fstat(fd, &st) == 0 ? stampOf(st) : Stamp{};
    return stamp->regular ? std::move(file) : OpenFile();
}

bool readAll(const OpenFile& file, qint64 sizeHint, QByteArray* bytes)
{
    bytes->resize(sizeHint);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes->size()) bytes->resize(bytes->size() + 64 * 1024);
        const ssize_t n = ::read(file.fd(), bytes->data() + got, static_cast<size_t>(bytes->size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += n;
    }
    bytes->resize(got);
    return true;
}

struct Line {
    QByteArray text;  // without its line end
    QByteArray eol;   // "\r\n", "\n", or empty for a last line without one
};

struct Section {
    qsizetype header = 0;  // the "[name]" line
    qsizetype end = 0;     // one past the section's last line
    QHash<QString, qsizetype> keys;  // folded name -> line of its first occurrence
};

struct Profile {
    std::vector<Line> lines;
    std::vector<Section> sections;
    QHash<QString, qsizetype> sectionIndex;  // folded name -> first section of that name
    Stamp stamp;
    OpenFile file;
};

const QByteArray kCrLf("\r\n");
const QByteArray kLf("\n");

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimBlanks(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && isBlank(v[b])) ++b;
    while (e > b && isBlank(v[e - 1])) --e;
    return v.sliced(b, e - b);
}

QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t'))) ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t'))) --e;
    return s.mid(b, e - b);
}

QString fold(const QString& name) { return trimBlanks(name).toCaseFolded(); }

// The name of a "[name]" line; nothing for other lines.
std::optional<QByteArrayView> headerName(const QByteArray& text)
{
    const QByteArrayView t = trimBlanks(QByteArrayView(text));
    if (t.isEmpty() || t[0] != '[') return std::nullopt;
    qsizetype close = t.indexOf(']');
    if (close < 0) close = t.size();
    return trimBlanks(t.sliced(1, close - 1));
}

// The key of a "key=value" line and the place of its '='; nothing for other lines.
std::optional<std::pair<QByteArrayView, qsizetype>> keyOf(const QByteArray& text)
{
    const qsizetype eq = text.indexOf('=');
    if (eq <= 0) return std::nullopt;
    const QByteArrayView key = trimBlanks(QByteArrayView(text).first(eq));
    if (key.isEmpty() || key[0] == ';' || key[0] == '[') return std::nullopt;
    return std::make_pair(key, eq);
}

QString valueOf(const QByteArray& text, qsizetype eq)
{
    QByteArrayView v = trimBlanks(QByteArrayView(text).sliced(eq + 1));
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.sliced(1, v.size() - 2);
    return FromAnsi(v);
}

QString cut(const QString& s) { return s.size() > ProfileValueMaxChars ? s.left(ProfileValueMaxChars) : s; }

void buildIndex(Profile& p)
{
    p.sections.clear();
    p.sectionIndex.clear();
    Section* current = nullptr;
    const qsizetype count = static_cast<qsizetype>(p.lines.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray& text = p.lines[static_cast<size_t>(i)].text;
        if (const auto name = headerName(text)) {
            if (current) current->end = i;
            p.sections.push_back(Section{i, count, {}});
            current = &p.sections.back();
            const QString folded = FromAnsi(*name).toCaseFolded();
            if (!p.sectionIndex.contains(folded))
                p.sectionIndex.insert(folded, static_cast<qsizetype>(p.sections.size()) - 1);
        } else if (current) {
            if (const auto key = keyOf(text)) {
                const QString folded = FromAnsi(key->first).toCaseFolded();
                if (!current->keys.contains(folded)) current->keys.insert(folded, i);
            }
        }
    }
}

Profile parse(const QByteArray& bytes)
{
    Profile p;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype lf = bytes.indexOf('\n', start);
        Line line;
        if (lf < 0) {
            line.text = bytes.sliced(start);
            start = n;
        } else {
            qsizetype textEnd = lf;
            if (textEnd > start && bytes[textEnd - 1] == '\r') --textEnd;
            line.text = bytes.sliced(start, textEnd - start);
            line.eol = lf > textEnd ? kCrLf : kLf;  // shared, not a copy a line
            start = lf + 1;
        }
        p.lines.push_back(std::move(line));
    }
    buildIndex(p);
    return p;
}

QByteArray serialize(const Profile& p)
{
    qsizetype total = 0;
    for (const Line& l : p.lines) total += l.text.size() + l.eol.size();
    QByteArray out;
    out.reserve(total);
    for (const Line& l : p.lines) {
        out += l.text;
        out += l.eol;
    }
    return out;
}

std::map<QString, Profile> cache;
int64_t parses = 0;

// The file a name stands for: the name as written when it exists, else a file of that
// name in any case in its folder, else the name as written (a file to be created).
struct Located {
    QString path;
    QByteArray native;  // the path as the system takes it
    QString key;        // of the cache
    Stamp stamp;
};

Located locate(const QString& file)
{
    // Reads come in runs on one file: the last name's resolution is kept, and while the
    // file of its cached copy still has a name, that open file's own stamp tells whether
    // it changed. A write in place changes its size or times; a removal, a rename and a
    // replacement change its link count and change time.
    // (A relative name is resolved again each time: the current folder may change.)
    static QString lastFile;
    static Located last;
    if (!file.isEmpty() && file == lastFile && last.path.startsWith(QLatin1Char('/'))) {
        const auto it = cache.find(last.key);
        if (it != cache.end()) {
            if (const std::optional<Stamp> stamp = it->second.file.stampWhileLinked()) {
                last.stamp = *stamp;
                return last;
            }
        }
        last.stamp = stampOf(last.native);
        if (last.stamp.regular) return last;
    }

    Located at;
    at.path = file;
    at.path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    at.native = QFile::encodeName(at.path);
    at.stamp = stampOf(at.native);
    if (!at.stamp.regular && !at.path.isEmpty()) {
        const QString resolved = ResolvePathCase(at.path);
        if (resolved != at.path) {
            at.path = resolved;
            at.native = QFile::encodeName(resolved);
            at.stamp = stampOf(at.native);
        }
    }
    at.key = at.path.isEmpty() ? QString() : QFileInfo(at.path).absoluteFilePath();
    lastFile = file;
    last = at;
    return at;
}

enum class Load { Ok, Missing, Unreadable };

// The parsed file, from the cache while the file is unchanged on disk.
Load load(const Located& at, Profile** out)
{
    *out = nullptr;
    if (at.path.isEmpty()) return Load::Missing;
    const QString& key = at.key;
    auto it = cache.find(key);
    if (!at.stamp.regular) {
        if (it != cache.end()) cache.erase(it);
        return QFileInfo::exists(at.path) ? Load::Unreadable : Load::Missing;
    }
    if (it != cache.end() && it->second.stamp == at.stamp) {
        *out = &it->second;
        return Load::Ok;
    }
    Stamp stamp;
    OpenFile file = openStamped(at.native, &stamp);
    QByteArray bytes;
    if (file.fd() < 0 || !readAll(file, stamp.size, &bytes)) {
        if (it != cache.end()) cache.erase(it);
        // Gone since it was last seen (renamed away, say): a missing file, not a fault.
        return file.fd() < 0 && !QFileInfo::exists(at.path) ? Load::Missing : Load::Unreadable;
    }
    ++parses;
    Profile parsed = parse(bytes);
    parsed.stamp = stamp;
    parsed.file = std::move(file);
    if (it != cache.end()) {
        it->second = std::move(parsed);
    } else {
        // The programs touch a handful of files; a bound keeps stray ones from piling up.
        if (cache.size() >= 64) cache.clear();
        it = cache.emplace(key, std::move(parsed)).first;
    }
    *out = &it->second;
    return Load::Ok;
}

const Section* findSection(const Profile& p, const QString& section)
{
    // Runs of reads name one section.
    static QString lastName, lastFolded;
    if (section != lastName) {
        lastName = section;
        lastFolded = fold(section);
    }
    const auto it = p.sectionIndex.constFind(lastFolded);
    return it == p.sectionIndex.cend() ? nullptr : &p.sections[static_cast<size_t>(*it)];
}

std::optional<QString> lookup(const QString& section, const QString& key, const QString& file)
{
    Profile* p = nullptr;
    if (load(locate(file), &p) != Load::Ok) return std::nullopt;
    const Section* s = findSection(*p, section);
    if (!s) return std::nullopt;
    const auto it = s->keys.constFind(fold(key));
    if (it == s->keys.cend()) return std::nullopt;
    const QByteArray& text = p->lines[static_cast<size_t>(*it)].text;
    return valueOf(text, text.indexOf('='));
}

void ensureLineEnd(Profile& p, qsizetype index)
{
    if (index >= 0 && index < static_cast<qsizetype>(p.lines.size()) && p.lines[static_cast<size_t>(index)].eol.isEmpty())
        p.lines[static_cast<size_t>(index)].eol = kCrLf;
}

// Applies one write to the parsed lines; false when nothing changes.
bool apply(Profile& p, const QString& section, const std::optional<QString>& key, const std::optional<QString>& value)
{
    const Section* s = findSection(p, section);
    const auto at = [&p](qsizetype i) -> Line& { return p.lines[static_cast<size_t>(i)]; };

    if (!key) {
        if (!s) return false;
        p.lines.erase(p.lines.begin() + s->header, p.lines.begin() + s->end);
        return true;
    }

    std::optional<qsizetype> keyLine;
    if (s) {
        const auto it = s->keys.constFind(fold(*key));
        if (it != s->keys.cend()) keyLine = *it;
    }

    if (!value) {
        if (!keyLine) return false;
        p.lines.erase(p.lines.begin() + *keyLine);
        return true;
    }

    const QByteArray valueBytes = ToAnsi(*value);
    if (keyLine) {
        Line& line = at(*keyLine);
        const auto k = keyOf(line.text);
        QByteArray text = k->first.toByteArray() + '=' + valueBytes;
        if (text == line.text) return false;
        line.text = std::move(text);
        return true;
    }

    Line added{ToAnsi(trimBlanks(*key)) + '=' + valueBytes, kCrLf};
    if (s) {
        // After the section's last line that is not blank, so that blank lines between
        // sections stay where they are.
        qsizetype last = s->header;
        for (qsizetype i = s->header + 1; i < s->end; ++i) {
            if (!trimBlanks(QByteArrayView(at(i).text)).isEmpty()) last = i;
        }
        ensureLineEnd(p, last);
        p.lines.insert(p.lines.begin() + last + 1, std::move(added));
        return true;
    }

    ensureLineEnd(p, static_cast<qsizetype>(p.lines.size()) - 1);
    p.lines.push_back(Line{'[' + ToAnsi(trimBlanks(section)) + ']', kCrLf});
    p.lines.push_back(std::move(added));
    return true;
}

}  // namespace

QString ReadProfileString(const QString& section, const QString& key, const QString& defaultValue,
                          const QString& file)
{
    const std::optional<QString> value = lookup(section, key, file);
    return cut(value ? *value : defaultValue);
}

int32_t ReadProfileInt(const QString& section, const QString& key, int32_t defaultValue, const QString& file)
{
    const std::optional<QString> value = lookup(section, key, file);
    if (!value) return defaultValue;
    const QString& v = *value;
    qsizetype i = 0;
    while (i < v.size() && (v[i] == QLatin1Char(' ') || v[i] == QLatin1Char('\t'))) ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == QLatin1Char('-') || v[i] == QLatin1Char('+'))) negative = v[i++] == QLatin1Char('-');
    uint32_t number = 0;  // unsigned, so that an overlong number wraps instead of overflowing
    while (i < v.size() && v[i] >= QLatin1Char('0') && v[i] <= QLatin1Char('9'))
        number = number * 10u + static_cast<uint32_t>(v[i++].unicode() - '0');
    return static_cast<int32_t>(negative ? 0u - number : number);
}

QStringList ReadProfileSectionKeys(const QString& section, const QString& file)
{
    QStringList keys;
    Profile* p = nullptr;
    if (load(locate(file), &p) != Load::Ok) return keys;
    const Section* s = findSection(*p, section);
    if (!s) return keys;
    for (qsizetype i = s->header + 1; i < s->end; ++i) {
        const QByteArray& text = p->lines[static_cast<size_t>(i)].text;
        const auto k = keyOf(text);
        if (!k) continue;
        const QString name = FromAnsi(k->first);
        if (s->keys.value(name.toCaseFolded(), -1) == i) keys << name;
    }
    return keys;
}

bool WriteProfileString(const std::optional<QString>& section, const std::optional<QString>& key,
                        const std::optional<QString>& value, const QString& file)
{
    if (!section) {
        FlushProfileFile(file);
        return true;
    }
    if (key && trimBlanks(*key).isEmpty()) return false;
    const Located at = locate(file);
    if (at.path.isEmpty()) return false;

    Profile* cached = nullptr;
    const Load state = load(at, &cached);
    if (state == Load::Unreadable) return false;  // never overwrite what could not be read
    Profile fresh;
    Profile& p = cached ? *cached : fresh;

    if (!apply(p, *section, key, value)) return true;

    const QString& cacheName = at.key;
    QSaveFile out(at.path);
    out.setDirectWriteFallback(true);
    const QByteArray bytes = serialize(p);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        cache.erase(cacheName);
        return false;
    }
    buildIndex(p);
    // The write may have put a new file in place of the old one.
    p.file = openStamped(at.native, &p.stamp);
    if (p.file.fd() < 0) {
        if (cached) cache.erase(cacheName);
        return true;
    }
    if (!cached) {
        if (cache.size() >= 64) cache.clear();
        cache[cacheName] = std::move(fresh);
    }
    return true;
}

void FlushProfileFile(const QString& file)
{
    if (file.isEmpty()) {
        cache.clear();
        return;
    }
    QString p = file;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    cache.erase(QFileInfo(p).absoluteFilePath());
    const QString resolved = ResolvePathCase(p);
    if (resolved != p) cache.erase(QFileInfo(resolved).absoluteFilePath());
}

int64_t ProfileParseCount() { return parses; }

}  // namespace frame::platform
