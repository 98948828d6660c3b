#include "data/DataModules.h"

#include <QtGlobal>

#include "data/TcData.h"
#include "data/TcfgData.h"
#include "data/TgData.h"
#include "data/TmData.h"
#include "data/TtData.h"

namespace {
DataModules* current = nullptr;
}

// Created in the order of the process entry: Common, main, Master, till, Control and Config.
DataModules::DataModules()
    : common_(new TcData),
      main_(new TgData),
      master_(new TmData),
      till_(new TtData),
      config_(new TcfgData),
      previous_(current)
{
    current = this;
}

DataModules::~DataModules()
{
    if (current == this) current = previous_;
    delete config_;
    delete till_;
    delete master_;
    delete main_;
    delete common_;
}

DataModules& dataModules()
{
    Q_ASSERT_X(current, "dataModules", "no DataModules created");
    return *current;
}
