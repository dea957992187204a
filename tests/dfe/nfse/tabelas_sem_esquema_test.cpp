// The families without published schemas hold their RPS and notes to the tables written from their layouts: what
// their writers write of a complete RPS is of its types, and a note's value outside its type is refused at its
// element, with its line and column.
#include "dfe/erro.h"
#include "dfe/nfse/leitores/leitura.h"
#include "dfe/nfse/respostas.h"
#include "leitura_de_teste.h"

namespace velvora::nfse {
namespace {

using testing::HasSubstr;

/// A family's writer and the version it writes.
struct Escritor {
    TLayOutXML leiaute;
    TnfseProvedor provedor;
    TVersaoNFSe versao;
    const char* valor; ///< an amount that the RPS holds
    QStringList prefixos = {};
    /// The elements that the layout always writes against its own sizes, which warn of every RPS.
    QStringList avisados = {};
};

/// The tests' complete RPS, with what each of these layouts asks of it beyond the common model: a key of the
/// length that the family gives it, codes of its own lists.
TNFSe RpsDe(TLayOutXML leiaute)
{
    TNFSe nota = test::RpsCompleto();
    nota.Servico.ItemServico[0].CodLCServ = "1401";
    nota.Servico.ItemServico[1].CodLCServ = "1401";
    nota.Servico.ItemServico[0].CodServ = "14";
    nota.Servico.ItemServico[1].CodServ = "14";
    nota.Servico.ItemServico[0].Unidade = nota.Servico.ItemServico[1].Unidade = "UN";
    nota.Servico.Valores.JustificativaDeducao = "Pecas";
    nota.Servico.Valores.DescricaoOutrasRetencoes = "Taxa";
    nota.Tomador.IdentificacaoTomador.InscricaoEstadual = "ISENTO";
    nota.Tomador.Endereco.CEP = "01310100";
    nota.ChaveNFSe = "431711123456780001999800100000880";
    nota.ModeloNFSe = "98";
    nota.SeriePrestacao = "S";
    nota.Numero = "880";
    nota.Prestador.InscricaoEstadual = "1234567890";
    nota.OutrasInformacoes = "Pedido 7";
    nota.DataEmissaoRps = nota.DataEmissao;
    nota.TipoRecolhimento = "A";
    nota.RegimeEspecialTributacao = retEstimativa;
    if (leiaute == loInfisc) {
        nota.Prestador.Cnpj = "11222333000181";
        nota.PrestadorServico.Endereco.CEP = "01001000";
    }
    if (leiaute == loAgili)
        nota.Prestador.ChaveAcesso = "0123456789abcdef0123456789abcdef";
    if (leiaute == loGoverna)
        nota.Prestador.ChaveAcesso = "123456789012345678901234567890";
    if (leiaute == loGoverna)
        nota.CodigoVerificacao = "AB12";
    return nota;
}

const std::vector<Escritor>& Escritores()
{
    static const std::vector<Escritor> escritores = {
        {loEGoverneISS, proEgoverneISS, ve100, "Valor", {"rgm:", "rgm1:", "rgm2:"}, {"CNPJ("}},
        {loEquiplano, proEquiplano, ve100, "vlServico"},
        {loGoverna, proGoverna, ve100, "VlrUnt", {}, {"/EmlTmd(", "/DatEmsNFSe("}},
        {loCONAM, proCONAM, ve100, "VlNFS"},
        {loAgili, proAgili, ve100, "ValorServicos", {}, {"/CodigoCnae("}},
        {loAgili, proAgiliv2, ve200, "ValorServicos"},
        {loInfisc, proInfiscv11, ve110, "vServ", {}, {"/localTributacao("}},
    };
    return escritores;
}

// Every RPS that a writer of these families writes without a warning is of its layout's types. A few elements warn
// of every RPS: EGoverneISS's CNPJ or CPF, the one written empty; Governa's e-mail and date of the note, always
// empty; the CNAE of Agili's first layout, whose mask is longer than the size that the layout gives it; the
// municipality of Infisc's items, of seven digits where the layout gives it four.
TEST(TabelasSemEsquema, WhatTheWritersWriteOfAnRpsIsOfItsTypes)
{
    for (const Escritor& escritor : Escritores()) {
        SCOPED_TRACE(test::NomeDe(escritor.provedor));
        ASSERT_NE(leitura::TiposDaFamilia(escritor.leiaute, escritor.versao), nullptr);
        const auto escrever = [&](const TNFSe& nota) {
            return test::Escrever(nota, escritor.leiaute, escritor.provedor, [&](TNFSeWClass& w) {
                w.VersaoNFSe = escritor.versao;
                w.URL = "http://example.invalid/nfse";
            });
        };
        const test::Escrito escrito = escrever(RpsDe(escritor.leiaute));
        for (const QString& alerta : escrito.alertas)
            EXPECT_TRUE(std::ranges::any_of(escritor.avisados, [&](const QString& e) { return alerta.contains(e); }))
                << alerta.toStdString();
        QByteArray raiz = "<raiz";
        for (const QString& prefixo : escritor.prefixos)
            raiz += " xmlns:" + QString(prefixo).remove(':').toUtf8() + "=\"urn:" + prefixo.toUtf8() + '"';
        const auto documento = DocumentoNFSe(raiz + '>' + escrito.xml + "</raiz>", escritor.provedor);
        EXPECT_NO_THROW(leitura::ConferirTipos(documento->Tudo(), escritor.provedor)) << escrito.xml.toStdString();
        // So is an RPS without the data that a taker or a provider may lack, which the writers write empty.
        TNFSe sem = RpsDe(escritor.leiaute);
        sem.OutrasInformacoes.clear();
        sem.PrestadorServico.NomeFantasia.clear();
        sem.PrestadorServico.Contato = {};
        sem.Prestador.InscricaoEstadual.clear();
        sem.Tomador.Contato.Email.clear();
        sem.Tomador.IdentificacaoTomador.InscricaoMunicipal.clear();
        sem.Tomador.IdentificacaoTomador.InscricaoEstadual.clear();
        sem.Tomador.Endereco.Complemento.clear();
        sem.Tomador.Endereco.TipoLogradouro.clear();
        sem.Servico.Valores.DescricaoOutrasRetencoes.clear();
        const QByteArray semDados = escrever(sem).xml;
        EXPECT_NO_THROW(leitura::ConferirTipos(
            DocumentoNFSe(raiz + '>' + semDados + "</raiz>", escritor.provedor)->Tudo(), escritor.provedor))
            << semDados.toStdString();
        // The complete RPS with an amount made negative is refused at the amount's element.
        const QString texto = QString::fromUtf8(escrito.xml);
        const QRegularExpressionMatch valor =
            QRegularExpression(QString(R"(<(?:\w+:)?%1>[0-9])").arg(escritor.valor)).match(texto);
        ASSERT_TRUE(valor.hasMatch());
        const QByteArray negativo = QString(texto).insert(valor.capturedEnd() - 1, '-').toUtf8();
        const auto hostil = DocumentoNFSe(raiz + '>' + negativo + "</raiz>", escritor.provedor);
        try {
            leitura::ConferirTipos(hostil->Tudo(), escritor.provedor);
            ADD_FAILURE() << "a negative " << escritor.valor << " was taken";
        } catch (const dfe::EVEVaDFeErro& erro) {
            EXPECT_THAT(erro.what(), HasSubstr(std::string(escritor.valor) + "> não tem um valor do seu tipo"));
            EXPECT_THAT(erro.what(), HasSubstr("sinal"));
        }
    }
}

/// A value of a family's document put in another's place: refused at `elemento`, or, where none, read as `lido`
/// says.
struct Caso {
    TnfseProvedor provedor;
    QByteArray de, para;
    const char* elemento = nullptr;
    std::function<bool(const TNFSe&)> lido = {};
};

/// The family's note of this folder, as its provider's answer gives it.
QByteArray NotaDe(TnfseProvedor provedor)
{
    switch (provedor) {
    case proEquiplano: return test::Nota("equiplano.xml");
    case proGoverna: return test::Nota("governa.xml");
    case proCONAM: return test::Nota("conam.xml");
    case proAgili: return test::Nota("agili.xml");
    case proInfiscv11: return test::Nota("infisc_v11.xml");
    default: return {};
    }
}

// The groups of the fuller notes of this folder, beyond those of the providers' answers in the hostile answers'
// test: a value outside the type that its layout gives it is refused at its element, its line and column named; a
// value at the edge of its type is taken as written.
TEST(TabelasSemEsquema, AValueOfTheFullerNotesOutsideItsLayoutsTypeIsRefusedAtItsElement)
{
    const auto item = [](double valor) {
        return [valor](const TNFSe& nota) {
            return !nota.Servico.ItemServico.empty() && nota.Servico.ItemServico[0].ValorUnitario == Currency(valor);
        };
    };
    const QByteArray conam = "<VlNFS>300.00</VlNFS>", governa = "<VlrUnt>10,50</VlrUnt>";
    const std::vector<Caso> casos = {
        // Equiplano: the cancellation's moment; the RPS number a whole number; the note's number a text of 15
        // characters at most, as the family's cancellation writes it.
        {proEquiplano, "2026-03-12T16:00:00", "2026-03-12T25:00:00", "dtCancelamento"},
        {proEquiplano, "<nrRps>123<", "<nrRps>-123<", "nrRps"},
        {proEquiplano, "<nrNfse>321<", "<nrNfse>3210000000000000<", "nrNfse"},
        {proEquiplano, "<nrNfse>321<", "<nrNfse>  <", "nrNfse"},
        {proEquiplano, "<nrNfse>321<", "<nrNfse>321000000000000<", nullptr,
         [](const TNFSe& nota) { return nota.Numero == "321000000000000"; }},
        // Governa: the note's number and the issuer's registration in the consult's answer, and the note's number
        // in the note, texts of 15 characters at most, as the family's consult writes them.
        {proGoverna, "<NumNot>600</NumNot>\n  <NumRps>", "<NumNot>6000000000000000</NumNot>\n  <NumRps>", "NumNot"},
        {proGoverna, "<CodCadBic>12345<", "<CodCadBic>1234567890123456<", "CodCadBic"},
        {proGoverna, "<NumNot>600</NumNot>\n    <NumRps>", "<NumNot>   </NumNot>\n    <NumRps>", "NumNot"},
        // Governa: the service lines' money, with a comma, of 14 integer digits at most.
        {proGoverna, governa, "<VlrUnt>10.50</VlrUnt>", "VlrUnt"},
        {proGoverna, governa, "<VlrUnt>123456789012345,00</VlrUnt>", "VlrUnt"},
        {proGoverna, governa, "<VlrUnt>&#49;0,50</VlrUnt>", nullptr, item(10.5)},
        {proGoverna, governa, "<VlrUnt>12345678901234,50</VlrUnt>", nullptr, item(12345678901234.5)},
        // CONAM: the adhesion date, a real day or "/  /"; the federal taxes' rates; texts of blanks alone.
        {proCONAM, "<DtAdeSN>/  /", "<DtAdeSN>31/04/2010", "DtAdeSN"},
        {proCONAM, "<DtEmiNf>05/03/2017", "<DtEmiNf>2017-03-05", "DtEmiNf"},
        {proCONAM, "<TributoAliquota>0.65<", "<TributoAliquota>-0.65<", "TributoAliquota"},
        {proCONAM, "<RazSocTom>A &amp; B Ltda", "<RazSocTom>   ", "RazSocTom"},
        {proCONAM, conam, "<VlNFS>300,5</VlNFS>", "VlNFS"},
        // Agili: the note's number a text of 15 characters at most, as the family's cancellation writes it.
        {proAgili, "<Numero>2017000042<", "<Numero>2017000042000000<", "Numero"},
        {proAgili, "<Numero>2017000042<", "<Numero>201700004200000<", nullptr,
         [](const TNFSe& nota) { return nota.Numero == "201700004200000"; }},
        // Agili: the provider's CNPJ of its check digits.
        {proAgili, "<Cnpj>11222333000181", "<Cnpj>11222333000182", "Cnpj"},
        // Infisc 1.1: an instalment's due date, a date alone.
        {proInfiscv11, "<dVenc>2017-12-30", "<dVenc>2017-12-30T10:00:00", "dVenc"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(test::NomeDe(caso.provedor)) + ": " + caso.para.left(80).toStdString());
        const QByteArray nota = NotaDe(caso.provedor);
        ASSERT_TRUE(nota.contains(caso.de)) << "the row's value is not in the family's note";
        std::string falha;
        test::Lido lido;
        try {
            lido = test::Ler(QByteArray(nota).replace(caso.de, caso.para), caso.provedor);
        } catch (const dfe::EVEVaDFeErro& erro) {
            falha = erro.what();
        }
        if (!caso.elemento) {
            EXPECT_EQ(falha, "");
            EXPECT_TRUE(lido.ok);
            EXPECT_TRUE(caso.lido(lido.nota)) << "the value was not read as written";
            continue;
        }
        EXPECT_THAT(falha, HasSubstr(std::string("<") + caso.elemento + ">"));
        EXPECT_THAT(falha, HasSubstr("linha"));
        EXPECT_THAT(falha, HasSubstr("coluna"));
    }
}

} // namespace
} // namespace velvora::nfse
