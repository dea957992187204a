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
    Clear();
    TLeitor leitor(xml);
    DescreverCancelamento(LeiauteSAT(leitor), *this);
    signature = TSignature::Ler(leitor.Tudo());
}

} // namespace velvora::sat
