#pragma once

#include <QString>

// The audit stamp written into every row the system changes: server date, workstation time,
// user code and machine name. Both throw ConversionError when the server date cannot be read.

// The end of an INSERT value list: 'date','time','user','machine')
QString sfg_DTOValues();
// The audit part of an UPDATE's SET list.
QString sfg_DTOSet();

// The same texts from given values.
QString dtoValuesText(const QString& date, const QString& time, const QString& user,
                      const QString& machine);
QString dtoSetText(const QString& date, const QString& time, const QString& user,
                   const QString& machine);
