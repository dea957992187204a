#include "dfe/sat/cfe_canc.h"

#include "dfe/sat/leiaute/leiaute_sat.h"

namespace velvora::sat {

void TCFeCanc::Clear()
{
    infCFe = {};
    ide = {};
    Emit = {};
    ClearSessao();
}

void TCFeCanc::ClearSessao()
{
    EsquecerTexto();
    ide.ClearSessao();
    Dest = {};
    Total = {};
    InfAdic = {};
}

QByteArray TCFeCanc::Escrever(Forma forma)
{
    TCFeCancW escritor(*this);
    escritor.GerarXml(forma);
    return escritor.Gerador.ArquivoFormatoXML;
}

void TCFeCanc::Ler(const QByteArray& xml)
{
    const TextoSAT texto = LerTextoSAT(xml, "CFeCanc", "do cancelamento do CF-e");
    ConferirAssinaturaNoFim(texto.raiz);
    // Read into a copy, so that a document refused half way leaves this one as it was.
    TCFeCanc lido = *this;
    lido.Clear();
    LerPeloLeiaute(texto, TiposDoCancelamento(), lido, DescreverCancelamento);
    *this = std::move(lido);
}

} // namespace velvora::sat
