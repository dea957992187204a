/*
 * Sets up the four blocks of the file, each with its top records, its closing code and the
 * condition for including it, and words the checks of the period's dates.
 */
#include "sped/sef2/sef2.h"

#include <QCoreApplication>

namespace velvora::sped::sef2 {

TVEVaSEF2::Bloco::Bloco(ArquivoSped& arquivo, std::initializer_list<const TipoDeRegistro*> topo, Codigo encerramento,
                        Condicao incluido, Escrita escrita)
    : TVEVaSPED(arquivo, topo, encerramento, escrita), incluido_(std::move(incluido))
{
}

// The conditions are stored and run only when Incluido is called, so TipoArquivo and the records
// may still be set after construction. They hold this object's address and must not outlive it.
TVEVaSEF2::TVEVaSEF2(const Relogio& relogio)
    : ArquivoSped(relogio),
      Bloco_0(*this, {&tipoDe<TRegistroSEF0000>, &tipoDe<TRegistroSEF0001>}, "0990", [] { return true; }),
      Bloco_C(
          *this, {&tipoDe<TRegistroSEFC001>}, "C990", [this] { return TipoArquivo == aEDOC; },
          Bloco::Escrita::EmPassadas),
      Bloco_E(*this, {&tipoDe<TRegistroSEFE001>}, "E990", [this] { return TipoArquivo == aSEF && Bloco_E.TemDados(); }),
      Bloco_H(*this, {&tipoDe<TRegistroSEFH001>}, "H990", [this] { return TipoArquivo == aSEF && Bloco_H.TemDados(); })
{
}

QString TVEVaSEF2::About()
{
    return "VEVaSEFII Ver: " + QCoreApplication::applicationVersion();
}

void TVEVaSEF2::ExigirPeriodo() const
{
    Escritor().Check(DT_INI().isValid(),
                     "CHECAGEM INICIAL: Informe a data inicial das informações contidas no arquivo!");
    Escritor().Check(DT_FIN().isValid(),
                     "CHECAGEM INICIAL: Informe a data  final das final das informações contidas no arquivo!");
}

const char* TVEVaSEF2::AvisoDeDataFutura() const
{
    // The two %s stand for the final date and then the current one, so a new wording must keep
    // both in that order.
    return "CHECAGEM INICIAL: A data final \"%s\"  não pode ser superior a data atual \"%s\"!";
}

} // namespace velvora::sped::sef2
