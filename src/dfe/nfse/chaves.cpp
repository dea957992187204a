/*
 * Joins fixed-width parts into one identifier; since the CNPJ goes in as given, the caller must
 * strip its punctuation for the total width to hold.
 */
#include "dfe/nfse/chaves.h"

#include "base/datas.h"
#include "base/texto.h"

namespace velvora::nfse {
namespace {

// Year and month in four digits: 15 March 2024 gives 2403.
QString AnoMes(QDate data)
{
    return FormatarData(OuDiaZero(data), u"yymm");
}

} // namespace

QString GerarNomeLongoNFSe(int cUF, QDate dataEmissao, const QString& CNPJ, qint64 numero, int modelo)
{
    return AjustarZeros(cUF, 2) + AnoMes(dataEmissao) + CNPJ + AjustarZeros(modelo, 2) + AjustarZeros(numero, 15);
}

QString GerarChaveNFSe(int cUF, QDate dataEmissao, const QString& CNPJ, int serie, int numero1, int numero2, int modelo)
{
    return AjustarZeros(cUF, 2) + AnoMes(dataEmissao) + CNPJ + AjustarZeros(modelo, 2) + AjustarZeros(serie, 3) +
           AjustarZeros(numero1, 9) + AjustarZeros(numero2, 9);
}

} // namespace velvora::nfse
