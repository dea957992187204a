// The vehicle and weapon codes of an item as the DANFE prints them: "02-GASOLINA".
#pragma once

#include "dfe/nfe/codigos.h"

namespace velvora::nfe {

QString tpOPToDescricao(TdfeTipoOperacao operacao);
QString tpCombToDescricao(const QString& combustivel);
QString tpVeicToDescricao(int tipo);
QString espVeicToDescricao(int especie);
QString VINToDescricao(const QString& vin);
QString condVeicToDescricao(TdfeCondicaoVeiculo condicao);
QString cCorDENATRANToDescricao(const QString& cor);
QString tpRestToDescricao(int restricao);
QString tpArmaToDescricao(TdfeTipoArma tipo);

} // namespace velvora::nfe
