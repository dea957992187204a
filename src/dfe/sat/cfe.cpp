#include "dfe/sat/cfe.h"

#include "dfe/erro.h"
#include "dfe/sat/leiaute/leiaute_sat.h"

namespace velvora::sat {

void TCFe::Clear()
{
    infCFe = {};
    ide = {};
    Emit = {};
    ClearSessao();
}

void TCFe::ClearSessao()
{
    EsquecerTexto();
    ide.ClearSessao();
    Dest = {};
    Entrega = {};
    Det.clear();
    Total = {};
    Pagto = {};
    InfAdic = {};
}

QByteArray TCFe::Escrever(Forma forma)
{
    TCFeW escritor(*this);
    escritor.GerarXml(forma);
    return escritor.Gerador.ArquivoFormatoXML;
}

void TCFe::Ler(const QByteArray& xml)
{
    const TextoSAT texto = LerTextoSAT(xml, "CFe", "do CF-e");
    ConferirAssinaturaNoFim(texto.raiz);
    // Read into a copy, so that a document refused half way leaves this one as it was. A document that the device
    // completed replaces this one; a request is read over it.
    TCFe lido = *this;
    const bool completo = bool(texto.raiz.Filho("infCFe").Filho("ide").Filho("nserieSAT"));
    if (completo)
        lido.Clear();
    LerPeloLeiaute(texto, TiposDoSAT(), lido, DescreverCFe);
    // The device writes the key of every sale that it completes.
    if (completo && lido.infCFe.ID.isEmpty())
        throw EVEVaDFeErro(AtributoQueFalta(texto.raiz.Filho("infCFe"), "Id"));
    ConferirChave(texto.raiz.Filho("infCFe"), lido.infCFe.ID, lido.ide, lido.Emit.CNPJ, "do CF-e", "no CF-e");
    *this = std::move(lido);
}

} // namespace velvora::sat
