#pragma once

class DbConnection;

// A transaction on one connection, rolled back unless committed. A transaction that cannot be
// ended (its rollback fails too) takes the connection with it: a connection left inside it
// would carry its work into the next batch and commit it there.
class Transaction {
public:
    // Begins the transaction; throws DriverError when the connection cannot.
    explicit Transaction(DbConnection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws DriverError when the commit fails; the work is then rolled back.
    void commit();

private:
    void abandon();

    DbConnection& connection_;
    bool open_ = true;
    bool savepoint_ = false;  // inside a chunk (DbConnection::beginChunk)
};
