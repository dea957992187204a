// Every family's names in their own case, written from each family's layout apart from its reader: a field read as
// the family writes it, and refused at its place, naming the element, where it stands only in another case or beside
// one of the name in another case.
#include "dfe/erro.h"
#include "dfe/nfse/retornos.h"
#include "leitura_de_teste.h"

namespace velvora::nfse {
namespace {

/// What came of reading one document: the value of the field, or the refusal's message.
struct Leitura {
    QString valor;
    QString recusa;
};

using Valor = QString (*)(const TNFSe&);

QString Numero(const TNFSe& nota)
{
    return nota.Numero;
}
QString CnpjDoPrestador(const TNFSe& nota)
{
    return nota.PrestadorServico.IdentificacaoPrestador.Cnpj;
}
QString CnpjDoEmitente(const TNFSe& nota)
{
    return nota.Prestador.Cnpj;
}

Leitura PeloLeitor(const QByteArray& xml, TnfseProvedor provedor, Valor valor)
{
    try {
        const test::Lido lido = test::Ler(xml, provedor);
        return {valor(lido.nota), {}};
    } catch (const dfe::EVEVaDFeErro& erro) {
        return {{}, erro.Mensagem()};
    }
}

/// EGoverneISS's note is its answer to a generation, read by the answer's reader.
Leitura PelaResposta(const QByteArray& xml, TnfseProvedor provedor, Valor valor)
{
    TRetornoNFSe retorno;
    retorno.Provedor = provedor;
    retorno.Leitor.DefinirArquivo(xml);
    retorno.LerXml();
    const auto& notas = retorno.ListaNFSe.CompNFSe;
    return {notas.empty() ? QString() : valor(notas.front().NFSe), retorno.Recusa};
}

/// The EL writer's RPS, the one way into that family's reader.
QByteArray RpsEL()
{
    return test::Escrever(test::RpsCompleto(), loEL, proEL,
                          [](TNFSeWClass& escritor) {
                              escritor.VersaoNFSe = ProvedorToVersaoNFSe(proEL);
                              escritor.Identificador = "Id";
                          })
        .xml;
}

const QByteArray kNotaEGoverneISS = "<EmitirResponse>\n  <Erro>false</Erro>\n  <Autenticador>QW12ER34</Autenticador>\n"
                                    "  <Link>http://nfse.example.invalid/901</Link>\n  <Numero>901</Numero>\n"
                                    "</EmitirResponse>\n";

/// One field of a family, by its element's name as the family's layout writes it; its value is the text of the
/// document's first element of that name.
struct CampoDaFamilia {
    const char* familia;
    TnfseProvedor provedor;
    std::function<QByteArray()> documento;
    QByteArray nome;
    Valor valor;
    Leitura (*ler)(const QByteArray&, TnfseProvedor, Valor) = PeloLeitor;
};

const std::vector<CampoDaFamilia>& CamposDasFamilias()
{
    const auto nota = [](const char* arquivo) { return [arquivo] { return test::Nota(arquivo); }; };
    static const std::vector<CampoDaFamilia> campos = {
        {"ABRASF 1", proGINFES, nota("abrasf_v1.xml"), "Cnpj", CnpjDoPrestador},
        {"ABRASF 1", proGINFES, nota("abrasf_v1.xml"), "Numero", Numero},
        {"ABRASF 2", proFiorilli, nota("abrasf_v2.xml"), "Numero", Numero},
        {"ABRASF 2", proFiorilli, nota("abrasf_v2.xml"), "Cpf", CnpjDoPrestador},
        {"SP", proSP, nota("sp.xml"), "CNPJ", CnpjDoPrestador},
        {"SP", proSP, nota("sp.xml"), "NumeroNFe", Numero},
        {"ISSDSF", proIssDSF, nota("issdsf.xml"), "NumeroNota", Numero},
        {"Agili", proAgili, nota("agili.xml"), "Cnpj", CnpjDoPrestador},
        {"Agili", proAgili, nota("agili.xml"), "Numero", Numero},
        {"CONAM", proCONAM, nota("conam.xml"), "CpfCnpjPre", CnpjDoPrestador},
        {"CONAM", proCONAM, nota("conam.xml"), "NumNf", Numero},
        {"Equiplano", proEquiplano, nota("equiplano.xml"), "nrNfse", Numero},
        {"Governa", proGoverna, nota("governa.xml"), "CNPJPr", CnpjDoPrestador},
        {"Governa", proGoverna, nota("governa.xml"), "NumNot", Numero},
        {"Infisc 1.0", proInfisc, nota("infisc_v10.xml"), "CNPJ", CnpjDoEmitente},
        {"Infisc 1.0", proInfisc, nota("infisc_v10.xml"), "nNFS-e", Numero},
        {"Infisc 1.1", proInfiscv11, nota("infisc_v11.xml"), "CNPJ", CnpjDoEmitente},
        {"EL", proEL, RpsEL, "CpfCnpj", CnpjDoPrestador},
        {"EGoverneISS", proEgoverneISS, [] { return kNotaEGoverneISS; }, "Numero", Numero, PelaResposta},
    };
    return campos;
}

/// The name in another case: all capitals, or, when it is so already, capitals only first.
QByteArray EmOutraCaixa(const QByteArray& nome)
{
    return nome == nome.toUpper() ? nome.left(1) + nome.mid(1).toLower() : nome.toUpper();
}

QByteArray Elemento(const QByteArray& nome, const QByteArray& texto)
{
    return "<" + nome + ">" + texto + "</" + nome + ">";
}

/// The line of the text at `lugar`, from 1.
int LinhaDe(const QByteArray& texto, qsizetype lugar)
{
    return int(texto.left(lugar).count('\n')) + 1;
}

/// What a case does to the field's element, and whether the field is then read or refused at the element in
/// another case.
struct Caso {
    const char* nome;
    QByteArray (*mudar)(const QByteArray& certo, const QByteArray& outro);
    bool lido;
};

constexpr Caso kCasos[] = {
    {"as the family writes it", [](const QByteArray& certo, const QByteArray&) { return certo; }, true},
    {"alone in another case",
     [](const QByteArray& certo, const QByteArray& outro) {
         const QByteArray nome = certo.mid(1, certo.indexOf('>') - 1);
         return QByteArray(certo)
             .replace("<" + nome + ">", "<" + outro + ">")
             .replace("</" + nome + ">", "</" + outro + ">");
     },
     false},
    {"in another case before it",
     [](const QByteArray& certo, const QByteArray& outro) { return Elemento(outro, "99888777000100") + certo; }, false},
    {"in another case after it",
     [](const QByteArray& certo, const QByteArray& outro) { return certo + Elemento(outro, "99888777000100"); }, false},
};

TEST(CaixaDasFamilias, EachFamilyReadsItsNamesInTheirOwnCaseAndRefusesAnotherAtItsPlace)
{
    for (const CampoDaFamilia& campo : CamposDasFamilias()) {
        const QByteArray documento = campo.documento();
        const qsizetype inicio = documento.indexOf("<" + campo.nome + ">");
        ASSERT_GE(inicio, 0) << campo.familia << ": " << campo.nome.constData();
        const qsizetype fim = documento.indexOf("</" + campo.nome + ">", inicio) + campo.nome.size() + 3;
        const QByteArray certo = documento.mid(inicio, fim - inicio);
        const QString valor =
            QString::fromUtf8(certo.mid(campo.nome.size() + 2, certo.size() - 2 * campo.nome.size() - 5));
        const QByteArray outro = EmOutraCaixa(campo.nome);
        for (const Caso& caso : kCasos) {
            SCOPED_TRACE(std::string(campo.familia) + ", <" + campo.nome.constData() + "> " + caso.nome);
            const QByteArray mudado = caso.mudar(certo, outro);
            const QByteArray xml = documento.left(inicio) + mudado + documento.mid(fim);
            const Leitura lida = campo.ler(xml, campo.provedor, campo.valor);
            if (caso.lido) {
                EXPECT_TRUE(lida.recusa.isEmpty()) << lida.recusa.toStdString();
                EXPECT_EQ(lida.valor, valor);
                continue;
            }
            EXPECT_NE(lida.valor, valor);
            const QString onde = QString("na linha %1, coluna").arg(LinhaDe(xml, inicio + mudado.indexOf("<" + outro)));
            EXPECT_TRUE(lida.recusa.contains(onde)) << onde.toStdString() << " | " << lida.recusa.toStdString();
            EXPECT_TRUE(lida.recusa.contains("<" + QString::fromUtf8(outro) + ">")) << lida.recusa.toStdString();
        }
    }
}

// A field that the family's layout has once, given twice as the family writes it, or holding an element, is refused
// at its place by every family's reader.
TEST(CaixaDasFamilias, EachFamilyRefusesADoubledFieldAndAValueThatHoldsAnElement)
{
    for (const CampoDaFamilia& campo : CamposDasFamilias()) {
        const QByteArray documento = campo.documento();
        const qsizetype inicio = documento.indexOf("<" + campo.nome + ">");
        const qsizetype fim = documento.indexOf("</" + campo.nome + ">", inicio) + campo.nome.size() + 3;
        const QByteArray certo = documento.mid(inicio, fim - inicio);
        const struct {
            const char* caso;
            QByteArray mudado;
            qsizetype onde; ///< in `mudado`
            const char* recusa;
        } casos[] = {
            {"doubled", certo + certo, certo.size(), "aparece outra vez"},
            {"holding an element", Elemento(campo.nome, "7777<b>1</b>"), 0, "tem elementos dentro"},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(campo.familia) + ", <" + campo.nome.constData() + "> " + caso.caso);
            const QByteArray xml = documento.left(inicio) + caso.mudado + documento.mid(fim);
            const Leitura lida = campo.ler(xml, campo.provedor, campo.valor);
            const QString onde = QString("na linha %1, coluna").arg(LinhaDe(xml, inicio + caso.onde));
            EXPECT_TRUE(lida.recusa.contains(onde)) << onde.toStdString() << " | " << lida.recusa.toStdString();
            EXPECT_TRUE(lida.recusa.contains(caso.recusa)) << lida.recusa.toStdString();
            EXPECT_NE(lida.valor, "7777");
        }
    }
}

/// A family's value of the service, by its element and the separator of its layout's decimals.
struct ValorDaFamilia {
    const char* familia;
    TnfseProvedor provedor;
    const char* arquivo;
    QByteArray nome;
    char separador = '.';
};

// The service's value in every family's note: text, empty, the other separator, a thousands separator and an
// exponent are refused at the element; the layout's own form is read as written. A description longer than the
// layout allows is refused at its element too.
TEST(CaixaDasFamilias, EachFamilysValuesAreReadByTheirKindAndTheirLength)
{
    const ValorDaFamilia valores[] = {
        {"ABRASF 1", proGINFES, "abrasf_v1.xml", "ValorServicos"},
        {"ABRASF 2", proFiorilli, "abrasf_v2.xml", "ValorServicos"},
        {"SP", proSP, "sp.xml", "ValorServicos"},
        {"ISSDSF", proIssDSF, "issdsf.xml", "ValorTotal"},
        {"Agili", proAgili, "agili.xml", "ValorServico"},
        {"CONAM", proCONAM, "conam.xml", "VlNFS"},
        {"Governa", proGoverna, "governa.xml", "VlrUnt", ','},
        {"Infisc 1.0", proInfisc, "infisc_v10.xml", "vServ"},
        {"Infisc 1.1", proInfiscv11, "infisc_v11.xml", "vServ"},
    };
    for (const ValorDaFamilia& familia : valores) {
        const QByteArray documento = test::Nota(familia.arquivo);
        const qsizetype inicio = documento.indexOf("<" + familia.nome + ">");
        ASSERT_GE(inicio, 0) << familia.familia;
        const qsizetype fim = documento.indexOf("</" + familia.nome + ">", inicio) + familia.nome.size() + 3;
        const QByteArray outro = familia.separador == '.' ? "1,5" : "1.5";
        for (const QByteArray& texto :
             {QByteArray("abc"), QByteArray(), outro, QByteArray("1.000,00"), QByteArray("1,000.00"), QByteArray("1E2"),
              QByteArray("1") + familia.separador + "3E2"}) {
            SCOPED_TRACE(std::string(familia.familia) + ", <" + familia.nome.constData() + ">" + texto.constData());
            const QByteArray xml = documento.left(inicio) + Elemento(familia.nome, texto) + documento.mid(fim);
            QString recusa;
            try {
                test::Ler(xml, familia.provedor);
            } catch (const dfe::EVEVaDFeErro& erro) {
                recusa = erro.Mensagem();
            }
            const QString onde = QString("na linha %1, coluna").arg(LinhaDe(xml, inicio));
            EXPECT_TRUE(recusa.contains(onde + " ")) << onde.toStdString() << " | " << recusa.toStdString();
            EXPECT_TRUE(recusa.contains("<" + familia.nome + "> não tem um valor do seu tipo")) << recusa.toStdString();
        }
        const QByteArray escrito = QByteArray("1234") + familia.separador + "56";
        const test::Lido lido =
            test::Ler(documento.left(inicio) + Elemento(familia.nome, escrito) + documento.mid(fim), familia.provedor);
        EXPECT_TRUE(lido.ok) << familia.familia;
    }

    const struct {
        const char* familia;
        TnfseProvedor provedor;
        const char* arquivo;
        QByteArray nome;
        int maximo;
    } descricoes[] = {
        {"ABRASF 2", proFiorilli, "abrasf_v2.xml", "Discriminacao", 2000},
        {"SP", proSP, "sp.xml", "Discriminacao", 2000},
        {"Agili", proAgili, "agili.xml", "Discriminacao", 2000},
        {"CONAM", proCONAM, "conam.xml", "DiscrSrv", 4000},
        {"Governa", proGoverna, "governa.xml", "DesSvc", 100},
        {"ISSDSF", proIssDSF, "issdsf.xml", "DescricaoRPS", 1500},
        {"Infisc 1.1", proInfiscv11, "infisc_v11.xml", "xServ", 120},
    };
    for (const auto& familia : descricoes) {
        SCOPED_TRACE(familia.familia);
        const QByteArray documento = test::Nota(familia.arquivo);
        const qsizetype inicio = documento.indexOf("<" + familia.nome + ">");
        ASSERT_GE(inicio, 0);
        const qsizetype fim = documento.indexOf("</" + familia.nome + ">", inicio) + familia.nome.size() + 3;
        const auto com = [&](int letras) {
            return documento.left(inicio) + Elemento(familia.nome, QByteArray(letras, 'a')) + documento.mid(fim);
        };
        EXPECT_TRUE(test::Ler(com(familia.maximo), familia.provedor).ok);
        const QString recusa = velvora::test::MensagemLancada<dfe::EVEVaDFeErro>(
            [&] { test::Ler(com(familia.maximo + 1), familia.provedor); });
        EXPECT_TRUE(recusa.contains(QString("na linha %1, coluna").arg(LinhaDe(com(1), inicio))))
            << recusa.toStdString();
        // Said by the reader ("o máximo é 2000") or, where the family's schemas type it, by its type ("a 2000.").
        EXPECT_TRUE(
            recusa.contains(
                QString("o valor tem %1 caracteres, e o máximo é %2.").arg(familia.maximo + 1).arg(familia.maximo)) ||
            (recusa.contains(QString("tem %1 caracteres, e o leiaute tem de ").arg(familia.maximo + 1)) &&
             recusa.contains(QString(" a %1.").arg(familia.maximo))))
            << recusa.toStdString();
    }
}

// Infisc's notes give their remarks as `xInf`, its writer as `xinf`: both are the one field, and any other case, or
// the two spellings side by side, is refused.
TEST(CaixaDasFamilias, InfiscsRemarksReadInBothOfTheirSpellingsAndNoOther)
{
    const QByteArray nota = test::Nota("infisc_v10.xml");
    ASSERT_TRUE(nota.contains("<xinf>Entregue na oficina</xinf>"));
    const auto ler = [&](const QByteArray& observacao) {
        return PeloLeitor(QByteArray(nota).replace("<xinf>Entregue na oficina</xinf>", observacao), proInfisc,
                          [](const TNFSe& n) { return n.OutrasInformacoes; });
    };
    for (const QByteArray nome : {"xinf", "xInf"}) {
        const Leitura lida = ler(Elemento(nome, "Entregue na oficina"));
        EXPECT_TRUE(lida.recusa.isEmpty()) << lida.recusa.toStdString();
        EXPECT_EQ(lida.valor, "Entregue na oficina");
    }
    EXPECT_TRUE(ler(Elemento("XINF", "Entregue")).recusa.contains("<XINF>"));
    EXPECT_TRUE(ler(Elemento("xinf", "Entregue") + Elemento("xInf", "Outra")).recusa.contains("<xInf>"));
}

// ISSDSF's writer names the intermediary as its schema does, and its reader takes it back by that name.
TEST(CaixaDasFamilias, IssdsfsRpsGivesBackItsIntermediary)
{
    TNFSe rps = test::RpsDaFamilia(loISSDSF);
    rps.IntermediarioServico.CpfCnpj = "11144477735";
    const QByteArray xml = test::Escrever(rps, loISSDSF, proIssDSF, [](TNFSeWClass& escritor) {
                               escritor.VersaoNFSe = ProvedorToVersaoNFSe(proIssDSF);
                               escritor.Identificador = "Id";
                               escritor.URL = "http://example.invalid/rps.xsd";
                           }).xml;
    ASSERT_TRUE(xml.contains("<CPFCNPJIntermediario>11144477735</CPFCNPJIntermediario>")) << xml.constData();
    const test::Lido lido = test::Ler(xml, proIssDSF);
    ASSERT_TRUE(lido.ok);
    EXPECT_EQ(lido.nota.IntermediarioServico.CpfCnpj, "11144477735");
}

} // namespace
} // namespace velvora::nfse
