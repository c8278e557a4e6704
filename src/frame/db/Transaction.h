#pragma once

namespace norda::db {

// An explicit transaction on the module's connection: rolled back unless commit() was called.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    bool m_open = false;
};

} // namespace norda::db
