// A full RPS for the writers' tests, and the outside judge of what they write.
#pragma once

#include "dfe/nfse/escritor.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velvora::nfse::test {

/// A note with every part that the writers look at filled, with markup in its texts: the taker "A & B Ltda", the
/// description "Placa: ABC R$ 10" and two service lines.
inline TNFSe RpsCompleto()
{
    TNFSe nota;
    nota.IdentificacaoRps = {"123", "A", trRPS};
    nota.DataEmissao = QDateTime(QDate(2026, 3, 9), QTime(14, 30, 5));
    nota.Competencia = "2026-03-09T14:30:05";
    nota.NaturezaOperacao = no1;
    nota.RegimeEspecialTributacao = retMicroempresaMunicipal;
    nota.OptanteSimplesNacional = snNao;
    nota.IncentivadorCultural = snNao;
    nota.Status = srNormal;
    nota.OutrasInformacoes = "Pedido \"7\" <urgente>";

    TDadosServico& servico = nota.Servico;
    servico.ItemListaServico = "14.01";
    servico.CodigoCnae = "4520-0/01";
    servico.CodigoTributacaoMunicipio = "1401";
    servico.Discriminacao = "Placa: ABC R$ 10";
    servico.CodigoMunicipio = "3550308";
    servico.CodigoPais = 1058;
    servico.MunicipioIncidencia = 3550308;
    TValores& valores = servico.Valores;
    valores.ValorServicos = Currency(250);
    valores.ValorDeducoes = Currency(10);
    valores.ValorPis = Currency(1.63);
    valores.ValorCofins = Currency(7.5);
    valores.ValorInss = Currency(2);
    valores.ValorIr = Currency(3);
    valores.ValorCsll = Currency(2.5);
    valores.IssRetido = stNormal;
    valores.ValorIss = Currency(12);
    valores.BaseCalculo = Currency(240);
    valores.Aliquota = Currency(5);
    valores.ValorLiquidoNfse = Currency(221.37);
    valores.DescontoIncondicionado = Currency(1);

    TItemServicoCollectionItem primeiro;
    primeiro.Descricao = "Troca de placa";
    primeiro.Discriminacao = "Troca de placa & lacre";
    primeiro.Quantidade = Currency(2);
    primeiro.ValorUnitario = Currency(100);
    primeiro.ValorServicos = Currency(200);
    primeiro.Aliquota = Currency(2.5);
    primeiro.ValorIss = Currency(5);
    primeiro.BaseCalculo = Currency(200);
    TItemServicoCollectionItem segundo;
    segundo.Descricao = "Vistoria";
    segundo.Discriminacao = "Vistoria";
    segundo.Quantidade = Currency(1);
    segundo.ValorUnitario = Currency(50);
    segundo.ValorServicos = Currency(50);
    segundo.Aliquota = Currency(5);
    segundo.ValorIss = Currency(2.5);
    segundo.BaseCalculo = Currency(50);
    servico.ItemServico = {primeiro, segundo};

    nota.Prestador.Cnpj = "11.222.333/0001-81";
    nota.Prestador.InscricaoMunicipal = "12345";
    nota.Prestador.cUF = 35;
    nota.Prestador.ChaveAcesso = "c0ffee-42";
    nota.PrestadorServico.RazaoSocial = "Oficina Velvora Ltda";
    nota.PrestadorServico.NomeFantasia = "Velvora";
    nota.PrestadorServico.Endereco = {"Rua", "Rua das Flores", "100",       "Sala 2", "",      "Centro", "3550308",
                                      "SP",  "01001-000",      "Sao Paulo", 1058,     "BRASIL"};
    nota.PrestadorServico.Contato = {"(11) 3333-4444", "oficina@example.invalid"};

    TDadosTomador& tomador = nota.Tomador;
    tomador.IdentificacaoTomador.CpfCnpj = "111.444.777-35";
    tomador.IdentificacaoTomador.InscricaoMunicipal = "998877";
    tomador.RazaoSocial = "A & B Ltda";
    tomador.Endereco = {"Av", "Avenida <Paulista>", "1000",      "Conj. 5", "",      "Bela Vista", "3550308",
                        "SP", "01310-100",          "Sao Paulo", 1058,      "Brasil"};
    tomador.Contato = {"(11) 98765-4321", "compras@example.invalid"};
    return nota;
}

/// RpsCompleto with the values that the family's layout narrows: SP's registrations of eight digits (ISSDSF's of six
/// to eleven); ISSDSF's series "NF", activity of nine digits and kind of the taker's district; Agili's key of 32
/// characters and special regime; Governa's key of 30, code, way of collecting, short observation, and the taker's
/// document and CEP in digits; Equiplano's reason for the deductions; Infisc's key, number, CNPJ and CEPs in digits,
/// series of the service and lines' codes.
inline TNFSe RpsDaFamilia(TLayOutXML leiaute)
{
    TNFSe nota = RpsCompleto();
    nota.Prestador.InscricaoMunicipal = "12345678";
    nota.Tomador.IdentificacaoTomador.InscricaoMunicipal = "99887766";
    if (leiaute == loISSDSF) {
        nota.IdentificacaoRps.Serie = "NF";
        nota.Servico.CodigoCnae = "452000100";
        nota.Tomador.Endereco.TipoBairro = "Bairro";
    }
    if (leiaute == loAgili) {
        nota.Prestador.ChaveAcesso = "0123456789abcdef0123456789abcdef";
        nota.RegimeEspecialTributacao = retEstimativa;
    }
    if (leiaute == loGoverna) {
        nota.Prestador.ChaveAcesso = "0123456789abcdef0123456789abcd";
        nota.CodigoVerificacao = "AB12";
        nota.Tomador.Endereco.CEP = "01310100";
        nota.Tomador.IdentificacaoTomador.CpfCnpj = "11144477735";
        nota.TipoRecolhimento = "A";
        nota.OutrasInformacoes = "Pedido 7";
    }
    if (leiaute == loEquiplano)
        nota.Servico.Valores.JustificativaDeducao = "Materiais aplicados";
    if (leiaute == loInfisc) {
        nota.ChaveNFSe = "431703112223330001815500100000045612345678";
        nota.Numero = "456";
        nota.Prestador.Cnpj = "11222333000181";
        nota.PrestadorServico.Endereco.CEP = "01001000";
        nota.Tomador.Endereco.CEP = "01310100";
        nota.SeriePrestacao = "1";
        nota.Servico.ItemServico[0].CodServ = "1";
        nota.Servico.ItemServico[1].CodServ = "2";
        nota.Servico.ItemServico[0].CodLCServ = "1401";
        nota.Servico.ItemServico[1].CodLCServ = "1401";
    }
    return nota;
}

/// What a writer made of a note.
struct Escrito {
    QByteArray xml;
    QStringList alertas;
    QString id, arquivo; ///< the identifier that it gave the note, and the file name
    bool ok = false;
};

/// Writes the note with the family's writer, its parameters set by `ajustar`.
inline Escrito Escrever(TNFSe nota, TLayOutXML leiaute, TnfseProvedor provedor,
                        const std::function<void(TNFSeWClass&)>& ajustar = {})
{
    TNFSeW front(nota);
    front.SetLayOutXML(leiaute);
    TNFSeWClass& escritor = front.NFSeWClass();
    escritor.Provedor = provedor;
    if (ajustar)
        ajustar(escritor);
    const bool ok = front.GerarXml();
    EXPECT_EQ(ok, escritor.Gerador.ListaDeAlertas.isEmpty());
    return {escritor.Gerador.ArquivoFormatoXML, escritor.Gerador.ListaDeAlertas, nota.InfID.ID,
            escritor.ObterNomeArquivo(), ok};
}

/// The RPS inside a root that declares the prefixes it may use, judged by xmllint.
inline testing::AssertionResult BemFormado(const QByteArray& xml, const QStringList& prefixos = {})
{
    QByteArray raiz = "<raiz";
    for (const QString& prefixo : prefixos)
        raiz += " xmlns:" + QString(prefixo).remove(':').toUtf8() + "=\"urn:" + prefixo.toUtf8() + '"';
    const auto xmllint = velvora::test::Executar("xmllint", {"--noout", "-"}, raiz + '>' + xml + "</raiz>");
    if (xmllint.codigo == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << xmllint.erros.toStdString() << "\n" << xml.toStdString();
}

/// A file of this folder, written by hand one element to a line, as one line.
inline QByteArray Esperado(const QString& nome)
{
    QFile arquivo(velvora::test::DoProjeto("tests/dfe/nfse/esperados/" + nome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
    QByteArray xml;
    for (const QByteArray& linha : arquivo.readAll().split('\n'))
        xml += linha.trimmed();
    return xml;
}

} // namespace velvora::nfse::test
