#pragma once

#include "util/db/Dataset.h"

// A field named once and found again only when the dataset's fields change: calculated
// fields read other fields of every row shown, and looking each name up per read adds up.
class FieldRef
{
public:
    explicit FieldRef(QString name) : m_name(std::move(name)) {}

    int in(const Dataset &ds) const
    {
        if (m_generation != ds.fieldsGeneration()) {
            m_index = ds.fieldIndex(m_name);
            m_generation = ds.fieldsGeneration();
        }
        return m_index;
    }
    const QString &name() const { return m_name; }

private:
    QString m_name;
    mutable int m_index = -1;
    mutable quint64 m_generation = 0;
};
