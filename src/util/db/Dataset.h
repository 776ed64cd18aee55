#pragma once

#include "util/Money.h"
#include "util/TypedNumber.h"
#include "util/db/Field.h"
#include "util/db/RowStore.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

class DbConnection;

// The rows of a table or a query over one connection, kept in memory, and the Qt item
// model that grids bind to. Every view bound to a dataset shares its current row.
//
// A dataset reads all its rows and releases the statement at once, so no read lock
// outlives a read. It narrows its rows by a filter (an SQL boolean expression over its
// columns), orders them, follows a master dataset, computes calculated and lookup
// fields on read, and edits rows in the states browse, edit and insert. An empty number
// reads 0 and an empty yes/no reads false through the typed readers.
class Dataset : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class PostResult { Posted, Refused, Failed };
    enum LocateOption { NoLocateOptions = 0, CaseInsensitive = 1, PartialKey = 2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    using Calculation = std::function<QVariant(const Dataset &, int row)>;
    // Returns false to refuse the save; the hook itself tells the user why.
    using BeforePost = std::function<bool(Dataset &)>;
    // Called when the database refuses a save; it decides what becomes of the row.
    using PostError = std::function<void(Dataset &, const QString &error)>;

    Dataset(const QString &name, QObject *owner, DbConnection *connection = nullptr);
    ~Dataset() override;

    DbConnection *connection() const { return m_connection; }
    void setConnection(DbConnection *connection);

    // --- opening -------------------------------------------------------------------
    void open();             // throws DbError when the rows cannot be read
    bool tryOpen() noexcept; // the same, silent; returns isActive()
    void close();            // a pending edit is dropped
    void refresh();          // re-reads the rows and keeps the current row where it can
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    // --- narrowing and order --------------------------------------------------------
    void setFilter(const QString &expression);
    QString filter() const { return m_filter; }
    void setFiltered(bool on);
    // Replaces the filter and switches it on with a single read of the rows.
    void applyFilter(const QString &expression);
    bool isFiltered() const { return m_filtered; }
    // Column names separated by ';' or ',' as in "row" or "ProjFaharesId;ChapterNo".
    void setOrder(const QString &fields);
    QString order() const { return m_order; }
    // Shows only the rows whose detailField equals the master's current masterField,
    // and follows the master as it moves. New rows take the master's value.
    void setMaster(Dataset *master, const QString &masterField, const QString &detailField);
    Dataset *master() const { return m_master; }

    // --- fields ----------------------------------------------------------------------
    const QVector<Field> &fields() const { return m_fields; }
    int fieldIndex(const QString &name) const; // -1 when there is no such field
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    Field &field(const QString &name);
    void setCaption(const QString &field, const QString &caption);
    void setDisplayFormat(const QString &field, const QString &format);
    void setFieldVisible(const QString &field, bool visible);
    // Survive reopening: defined once, computed on every read.
    void addCalculatedField(const QString &name, FieldKind kind, Calculation calc);
    void addLookupField(const QString &name, FieldKind kind, const QString &keyField, Dataset *source,
                        const QString &sourceKeyField, const QString &resultField);
    // A field that takes no negative number, such as a unit price; kept across reopening.
    void setNonNegative(const QString &field);
    // What a typed number must be to enter the field.
    TypedNumber::Rule numberRule(int fieldIndex) const;

    // --- rows and the current row ---------------------------------------------------
    int recordCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int currentIndex() const { return m_current; }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // Moving posts a pending edit first; a refused post keeps the dataset where it is.
    bool first();
    bool last();
    bool next();
    bool prior();
    bool moveTo(int index);
    bool locate(const QStringList &fields, const QVariantList &values, LocateOptions options = NoLocateOptions);
    bool locate(const QString &field, const QVariant &value, LocateOptions options = NoLocateOptions)
    {
        return locate(QStringList{field}, QVariantList{value}, options);
    }
    // The row index of the first row matching, or -1; the current row does not move.
    int find(const QStringList &fields, const QVariantList &values) const;
    // The resultField of the first row whose keyFields equal values; invalid when none.
    QVariant lookup(const QStringList &keyFields, const QVariantList &values, const QString &resultField) const;
    QVariant lookup(const QString &keyField, const QVariant &value, const QString &resultField) const;

    // --- reading values -------------------------------------------------------------
    QVariant value(const QString &field) const { return valueAt(m_current, field); }
    QVariant valueAt(int row, const QString &field) const;
    QVariant valueAt(int row, int fieldIndex) const;
    // The value as a number, 0 when empty; quicker than valueAt for stored numbers.
    double numberAt(int row, int fieldIndex) const;
    // The first row whose field equals value, or -1 (indexed; the current row stays).
    int findOne(int fieldIndex, const QVariant &value) const;
    // Changes whenever the fields are read anew; unique across datasets.
    quint64 fieldsGeneration() const { return m_fieldsGeneration; }
    qint64 asInt(const QString &field) const { return toInt(value(field)); }
    double asDouble(const QString &field) const { return toDouble(value(field)); }
    bool asBool(const QString &field) const { return toBool(value(field)); }
    QString asString(const QString &field) const { return value(field).toString(); }
    Money asMoney(const QString &field) const { return Money::fromVariant(value(field)); }
    qint64 rowId() const; // the stored row's id (tables only); 0 for a new row

    static qint64 toInt(const QVariant &v);
    static double toDouble(const QVariant &v);
    static bool toBool(const QVariant &v);

    // --- editing ----------------------------------------------------------------------
    void edit();   // no-op when already editing
    void append(); // a new row at the end, current
    // Enters edit mode when browsing. Text for a numeric field is read as people type
    // numbers (TypedNumber); text that is not a number the field takes throws DbError with
    // a Persian message naming the field, and the row is left as it was.
    void setValue(const QString &field, const QVariant &value);
    PostResult post();
    void cancel();
    bool remove(); // deletes the current row; throws DbError when the engine refuses
    bool isReadOnly() const { return m_tableName.isEmpty() || m_overView; }

    // Text an editor holds that is not yet written (a number being typed): a save writes
    // it first, and an input that cannot be written refuses the save. Cancel drops it.
    void addPendingInput(QObject *editor, std::function<bool()> commit);
    void removePendingInput(QObject *editor) { m_pendingInputs.remove(editor); }
    bool hasPendingInput(QObject *editor) const { return m_pendingInputs.contains(editor); }

    void setBeforePost(BeforePost hook) { m_beforePost = std::move(hook); }
    void setPostError(PostError hook) { m_postError = std::move(hook); }

    // --- bulk walks ---------------------------------------------------------------------
    // While held back, bound views and detail datasets do not follow the walk; they catch
    // up once when the last hold is released.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // --- item model --------------------------------------------------------------------
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    int fieldOfColumn(int column) const; // model column -> field index
    int columnOfField(const QString &name) const;

    // The text of a value in a field's display format.
    static QString formatValue(const QVariant &value, const Field &field);

signals:
    void opened();
    void closed();
    void currentChanged(int index);
    void stateChanged(Dataset::State state);
    void posted();

protected:
    // The table a table dataset reads; empty for a query.
    QString m_tableName;
    // The text of a query dataset.
    QString m_sql;
    // A table dataset whose table is a saved view.
    bool m_overView = false;

private:
    struct CalculatedField
    {
        int fieldIndex;
        Calculation calc;
    };

    QString selectText(QVariantList &binds) const;
    void readRows(); // throws DbError
    void setState(State s);
    void setCurrent(int index, bool force = false);
    void masterMoved();
    QVariant currentMasterValue() const;
    void invalidateIndexes();
    void rebuildFieldNames();
    void beginChange();
    void endChange();
    void beginReset();
    void endReset();
    QString translateExpression(const QString &expression) const;
    int storedFieldCount() const { return m_storedCount; }
    bool valuesMatch(const QVariant &a, const QVariant &b, LocateOptions options) const;
    void writeRow(); // throws DbError
    void dropCurrentRow();

    DbConnection *m_connection = nullptr;
    State m_state = State::Inactive;
    QVector<Field> m_fields;
    int m_storedCount = 0;
    QHash<QString, int> m_fieldByName;      // lower-case name -> index
    QHash<QString, int> m_fieldByExactName; // the name as read -> index
    quint64 m_fieldsGeneration = 0;
    QVector<CalculatedField> m_calculated;
    RowStore m_rows;
    QVector<qint64> m_rowIds;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;

    QVector<QVariant> m_buffer; // the row being edited or inserted
    QVector<bool> m_changed;

    QString m_filter;
    bool m_filtered = false;
    QString m_order;

    QPointer<Dataset> m_master;
    QString m_masterField;
    QString m_detailField;
    QVariant m_masterValue;

    BeforePost m_beforePost;
    QHash<QObject *, std::function<bool()>> m_pendingInputs;
    QSet<QString> m_nonNegative; // lower-case field names
    PostError m_postError;

    int m_disableCount = 0;
    bool m_pendingReset = false;
    bool m_currentMovedWhileDisabled = false;

    struct LookupIndex
    {
        QHash<qint64, int> numbers;
        QHash<QString, int> texts;
        bool built = false;
    };
    mutable QHash<int, LookupIndex> m_indexes; // field index -> value -> first row
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Dataset::LocateOptions)

