#include "sped/icms_ipi/bloco_1.h"

#include "base/texto.h"

namespace velvora::sped::icms_ipi {

namespace {

bool Numerico(const QString& valor)
{
    return SoDigitos(valor.trimmed());
}

} // namespace

TBloco_1::TBloco_1(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistro1001>}, "1990") {}

void TRegistro1700::Conferir(const Geracao& geracao)
{
    geracao.Check(Numerico(NUM_DOC_INI), "(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento Inicial",
                  {NUM_DOC_INI});
    geracao.Check(Numerico(NUM_DOC_FIN), "(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento Final",
                  {NUM_DOC_FIN});
    geracao.Check(Numerico(NUM_AUT), "(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Número Autorização",
                  {NUM_AUT});
}

void TRegistro1710::Conferir(const Geracao& geracao)
{
    geracao.Check(Numerico(NUM_DOC_INI),
                  "(1-1710) Documento Fiscal Cancelado: Numeração incorreta \"%s\" para Documento Inicial",
                  {NUM_DOC_INI});
    geracao.Check(Numerico(NUM_DOC_FIN),
                  "(1-1710) Documento Fiscal Cancelado: Numeração incorreta \"%s\" para Documento Final",
                  {NUM_DOC_FIN});
}

} // namespace velvora::sped::icms_ipi
