#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;
class QSqlQuery;

// One database file. Opening replaces any earlier file; a file that is missing or is
// not a database leaves the connection closed, silently: callers ask isOpen().
//
// Every file is opened so that a saved row survives a crash or a power cut (WAL,
// full synchronisation), a second program on the same file waits instead of failing
// (busy timeout), and a file from somebody else cannot run code (defensive mode,
// untrusted schema, no extensions, no triggers: the program's own files define none,
// so a trigger can only come from a file somebody crafted).
//
// Reads are bounded: a text or blob longer than ValueLimit fails the statement instead
// of filling memory, and while a deadline is set every statement is interrupted once it
// has passed, so a crafted file cannot hang the program.
//
// Queries may read tables of other database files through references of the form
// "[DB\95.mdb].QPL" (an optional ";pwd=..." inside the brackets is ignored): the
// referenced file, relative to the program folder, is attached on first use and the
// reference becomes a schema-qualified name.
class DbConnection : public QObject
{
    Q_OBJECT
public:
    explicit DbConnection(const QString &name, QObject *owner = nullptr);
    ~DbConnection() override;

    enum class Mode { ReadWrite, ReadOnly };
    // The longest text or blob, in bytes, any statement reads or writes.
    static constexpr int ValueLimit = 1'000'000;

    // Closes, then opens fileName. Returns isOpen(). Never shows or throws anything;
    // openError() then holds the engine's reason. A read-only connection leaves the
    // file's journal mode as it is and refuses every write.
    bool open(const QString &fileName, Mode mode = Mode::ReadWrite);
    QString openError() const { return m_openError; }
    bool isReadOnly() const { return m_mode == Mode::ReadOnly; }
    void close();
    bool isOpen() const { return m_open; }
    QString fileName() const { return m_fileName; }

    QSqlDatabase database() const;
    sqlite3 *handle() const;

    // Until clearDeadline(), every statement still running msecs from now is interrupted
    // (it fails with the engine's "interrupted").
    void setDeadline(qint64 msecs);
    void clearDeadline();

    // Runs one statement; throws DbError when the engine refuses it (or when closed).
    // Statements are prepared once per connection and kept, since the same few are run
    // for every row saved.
    void exec(const QString &sql, const QVariantList &binds = {});
    // The row id given to the last row inserted through this connection.
    qint64 lastInsertId() const;
    // Runs a query and hands each result row to the reader, then releases the statement.
    void forEachRow(const QString &sql, const QVariantList &binds, const std::function<void(sqlite3_stmt *)> &reader);
    // Runs a query and returns it positioned before its first row; throws DbError.
    QSqlQuery select(const QString &sql, const QVariantList &binds = {});
    // The first column of the first row, or an invalid QVariant when there is none.
    QVariant scalar(const QString &sql, const QVariantList &binds = {});

    // Attaches the files named by cross-database references in sql and returns the
    // text with each reference replaced by its schema name. A referenced file that
    // does not exist is not attached, so the statement then fails on its own.
    QString resolveCrossDatabase(const QString &sql);
    // The same text with every price-list year reference ("[DB\87.mdb...]") naming
    // year instead; references to other files are left alone.
    static QString pointToYear(const QString &sql, const QString &year);

    // Runs a bulk pass in one transaction. What was done is committed whether the
    // pass ends normally or by an exception (which is then passed on); a crash in the
    // middle leaves the file as it was before the pass.
    void bulk(const std::function<void()> &pass);
    bool inTransaction() const { return m_transactionDepth > 0; }

    // A consistent copy of the open file (even while it is being written).
    bool copyTo(const QString &target, QString *error = nullptr);

signals:
    void opened();
    void aboutToClose();

private:
    void applySettings();
    static int progress(void *self);
    bool attach(const QString &schema, const QString &file);
    sqlite3_stmt *prepared(const QString &sql, const QVariantList &binds);
    void finalizeStatements();

    QString m_connectionName;
    QString m_fileName;
    bool m_open = false;
    Mode m_mode = Mode::ReadWrite;
    QString m_openError;
    QElapsedTimer m_deadlineClock;
    qint64 m_deadline = -1; // msecs on m_deadlineClock; -1 for none
    int m_transactionDepth = 0;
    QHash<QString, QString> m_attached; // schema -> file
    QHash<QString, sqlite3_stmt *> m_statements; // text as given -> prepared statement
};
