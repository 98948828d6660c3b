#pragma once

class TcData;
class TgData;
class TtData;
class TcfgData;
class TmData;

// The data-access objects of the process, created at entry and alive until it ends.
class DataModules {
public:
    DataModules();
    ~DataModules();
    DataModules(const DataModules&) = delete;
    DataModules& operator=(const DataModules&) = delete;

    TcData& common() { return *common_; }
    TgData& main() { return *main_; }
    TtData& till() { return *till_; }
    TcfgData& config() { return *config_; }
    TmData& master() { return *master_; }

private:
    TcData* common_;
    TgData* main_;
    TmData* master_;
    TtData* till_;
    TcfgData* config_;
    DataModules* previous_;  // the set this one stands in for while it lives
};

// The process-wide set; the program (or a test) creates one DataModules, which registers
// itself here for its lifetime. A command run inside a test makes one of its own, which stands
// in for the test's set until it ends.
DataModules& dataModules();
