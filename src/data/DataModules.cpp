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
    : common_(std::make_unique<TcData>()),
      main_(std::make_unique<TgData>()),
      master_(std::make_unique<TmData>()),
      till_(std::make_unique<TtData>()),
      config_(std::make_unique<TcfgData>()),
      previous_(current)
{
    current = this;
}

DataModules::~DataModules()
{
    if (current == this) current = previous_;
}

DataModules& dataModules()
{
    Q_ASSERT_X(current, "dataModules", "no DataModules created");
    return *current;
}
