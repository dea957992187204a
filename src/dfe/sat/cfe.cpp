#include "dfe/sat/cfe.h"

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
    if (xml.contains("<nserieSAT>"))
        Clear();
    TLeitor leitor(xml);
    DescreverCFe(LeiauteSAT(leitor), *this);
    signature = TSignature::Ler(leitor.Tudo());
}

} // namespace velvora::sat
