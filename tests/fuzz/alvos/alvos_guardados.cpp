// Targets for what was stored before the program reads it: the rows of an older system's database, and the files that
// the RFD writer left behind it.
#include "fuzz/alvos/alvos.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "commercial/estoque/importacao_r15.h"
#include "data/digest.h"
#include "ecf/kit/tentativas.h"
#include "ecf/paf/rfd.h"
#include "ecf/paf/rfd_linha.h"
#include "support/database/instalacao_de_teste.h"
#include "support/ecf/driver_de_teste.h"

#include <QDir>

#include <cmath>

namespace velvora::fuzz {
namespace {

/// A column of the R15 products query, as its old tables hold it: a text of at most `tamanho` characters, or a
/// NUMERIC(15, casas).
struct ColunaDoR15 {
    const char* nome;
    FieldType tipo;
    int tamanho = 0;
    int casas = 0;
};

constexpr int digitosDoNumerico = 15;

constexpr ColunaDoR15 colunasDoR15[] = {
    {"CODIGO", FieldType::Text, 6},
    {"PRODUTO", FieldType::Text, 120},
    {"UNIDADE", FieldType::Text, 3},
    {"CODBARRA", FieldType::Text, 14},
    {"QTDE_EMBALAGEM", FieldType::Float, 0, 3},
    {"COMISSAO", FieldType::Float, 0, 2},
    {"PRECOVENDA", FieldType::Float, 0, 2},
    {"PRECOCUSTO", FieldType::Float, 0, 2},
    {"ESTOQUE_ATUAL", FieldType::Float, 0, 3},
    {"CODGRUPO", FieldType::Text, 6},
    {"CODSUBGRUPO", FieldType::Text, 6},
    {"MARGEM_MINIMA", FieldType::Float, 0, 2},
    {"REFERENCIA", FieldType::Text, 20},
    {"NCM", FieldType::Text, 10},
    {"IAT", FieldType::FixedText, 1},
    {"IPPT", FieldType::FixedText, 1},
    {"CST", FieldType::Text, 3},
    {"ALIQUOTA", FieldType::Float, 0, 2},
    {"CSOSN", FieldType::Text, 5},
    {"CODALIQUOTA", FieldType::Text, 6},
    {"MARGEM_AGREGADA", FieldType::Float, 0, 2},
    {"CLASSIFICACAO_FISCAL", FieldType::Text, 10},
};

/// What the old database could answer for the column's text: null for an empty one, nothing when no such column
/// could hold it.
std::optional<Value> ValorDoR15(const Field& campo, int casas, const QString& texto)
{
    if (texto.isEmpty())
        return Value();
    if (!campo.IsNumber())
        return campo.Convert(texto);
    const std::optional<double> numero = LerDouble(texto);
    if (!numero || !std::isfinite(*numero) || std::abs(*numero) >= std::pow(10.0, digitosDoNumerico - casas))
        return std::nullopt;
    return Value(double(Escalar(*numero, casas)) / std::pow(10.0, casas));
}

struct InstalacaoComEmpresa : test::InstalacaoDeTeste {
    InstalacaoComEmpresa() { CriarEmpresa(); }
};

/// The input gives the columns' texts, divided by tabs, in the query's order; those it leaves out are null.
void ImportarDoR15(const QByteArray& entrada)
{
    static InstalacaoComEmpresa instalacao;
    static const auto campos = std::make_shared<const FieldList>([] {
        FieldList lista;
        for (const ColunaDoR15& coluna : colunasDoR15)
            lista.push_back({.name = coluna.nome, .type = coluna.tipo, .size = coluna.tamanho});
        return lista;
    }());

    const QStringList textos = QString::fromUtf8(entrada).split('\t');
    QList<Value> valores;
    for (qsizetype indice = 0; indice < std::ssize(colunasDoR15); ++indice) {
        const std::optional<Value> valor =
            ValorDoR15((*campos)[indice], colunasDoR15[indice].casas, textos.value(indice));
        if (!valor)
            return;
        valores << *valor;
    }

    // Each input starts from the same database.
    Connection& db = instalacao.db;
    const Transaction desfeita(db);
    ImportaProdutoTRUVEM(instalacao.ctx, Row(campos, valores));

    const Row produto = db.Select("select first 1 * from produtos order by id desc").First();
    const Params doProduto{{"id", produto["ID"]}};
    if (!DigestMatches(produto) ||
        db.Scalar("select count(*) from estoque where idproduto = :id", doProduto).Int() != 1 ||
        db.Scalar("select count(*) from produto_aliquota where idproduto = :id", doProduto).Int() != 1)
        throw std::logic_error("an imported product was not stored whole");
}

QByteArrayList DoR15()
{
    return {"000010\tAÇÚCAR CRISTAL 1KG\tKG\t7891234567895\t1\t2,5\t4,59\t3,1\t12,5\t000002\t000003\t10\tREF-1\t"
            "2106.90.10\tA\tT\t000\t18\t102\t5.102\t0\t",
            "000030\tSAL\t\t\t\t\t\t\t\t000007\t\t\t\t\t\t\t\t\t500\t5.405\t\t2501.00.20"};
}

/// Named after the end of the printer's serial number, in the folder of the RFD files.
constexpr char pastaDaImpressora[] = "CDEFGH12.345/";

struct ArquivoDoRfd {
    bool daImpressora;
    const char* nome;

    QString Caminho() const { return daImpressora ? pastaDaImpressora + QString(nome) : nome; }
};

/// The files that the RFD writer reads back, in the order in which the input gives them. The reduction Z's file comes
/// last, and goes in the folder of the day that the control file names.
constexpr ArquivoDoRfd arquivosDoRfd[] = {
    {true, "VEVaRFD.ini"}, {false, "rfdid.ini"},  {true, "log/cupom.ini"}, {true, "log/e14.txt"},
    {true, "log/e15.txt"}, {true, "log/e16.txt"}, {true, "log/e21.txt"},
};
constexpr char separadorDeArquivos = '\x1E';

/// A printer that has sold nothing yet today, with the RFD writer linked to it as the program sets it up.
struct BancadaRFD : test::BancadaECF {
    explicit BancadaRFD(const QString& pasta)
    {
        static const ecf::TVEVaEAD::Chaves chaves = ecf::TVEVaEAD::GerarChaves();
        driver->dados = {{ecf::Dado::NumSerie, "BE0917ABCDEFGH12345"},
                         {ecf::Dado::CNPJ, "11.222.333/0001-81"},
                         {ecf::Dado::NumCCF, "7"},
                         {ecf::Dado::NumCRZ, "41"}};
        driver->totais = {{ecf::Totalizador::Subtotal, 95}, {ecf::Totalizador::VendaBruta, 150}};
        rfd.SetDirRFD(pasta);
        rfd.Assinador.OnGetChavePrivada = [] { return chaves.privada; };
        rfd.SH_CNPJ = "99.888.777/0001-66";
        rfd.SH_RazaoSocial = rfd.SH_NomeAplicativo = "Velvora";
        rfd.SH_VersaoAplicativo = "1.0";
        rfd.SetECF(&ecf);
    }

    void Vender()
    {
        ecf.AbreCupom("123.456.789-09", "José");
        ecf.VendeItem({"1", "Café", "18", 1, 100});
        ecf.SubtotalizaCupom(-5);
        ecf.EfetuaPagamento("01", 95);
        ecf.FechaCupom();
    }

    ecf::TVEVaRFD rfd;
};

/// Emptied for each input.
const test::PastaTemporaria& PastaDoRfd()
{
    static const test::PastaTemporaria pasta;
    QDir(pasta.Caminho()).removeRecursively();
    return pasta;
}

/// The first byte chooses the coupon to cancel; the rest gives the files, divided by a record separator, with the
/// reduction Z's file last. An empty one is no file. Then the printer is started, which may build the file of the day
/// that the control file names, cancels, sells and takes a reduction Z, which builds today's.
void LerArquivosDoRfd(const QByteArray& entrada)
{
    const test::PastaTemporaria& pasta = PastaDoRfd();
    const QByteArrayList partes = entrada.mid(1).split(separadorDeArquivos);
    for (qsizetype indice = 0; indice < std::min<qsizetype>(partes.size(), std::size(arquivosDoRfd)); ++indice) {
        if (!partes[indice].isEmpty())
            pasta.Gravar(arquivosDoRfd[indice].Caminho(), partes[indice]);
    }
    const QByteArray reducaoZ = partes.value(std::ssize(arquivosDoRfd));
    const Ini controle = Ini::Carregar(pasta.Caminho(arquivosDoRfd[0].Caminho()));
    const QDate dia = LerData(controle.Ler("ECF", "DiaMov").left(8), ecf::mascaraDataRFD);
    if (!reducaoZ.isEmpty() && dia.isValid())
        pasta.Gravar(pastaDaImpressora + FormatarData(dia, u"yyyymm") + "/rz" + FormatarData(dia, u"yymmdd") + ".ini",
                     reducaoZ);

    BancadaRFD bancada(pasta.Caminho());
    if (!ecf::Tentar([&] { bancada.ecf.Ativar(); }))
        return;
    ecf::Tentar([&] { bancada.ecf.CancelaCupom(Escolha(entrada, 4)); });
    ecf::Tentar([&] { bancada.Vender(); });
    ecf::Tentar([&] { bancada.ecf.ReducaoZ(); });
}

/// The files of a day with two coupons sold, one still open and a reading X, as the writer leaves them before its
/// reduction Z; and the same files left from the day before, so that starting the printer builds that day's file.
QByteArrayList ArquivosDoRfd()
{
    const test::PastaTemporaria& pasta = PastaDoRfd();
    BancadaRFD bancada(pasta.Caminho());
    bancada.ecf.Ativar();
    bancada.rfd.CONT_RazaoSocial = "Padaria São João";
    bancada.rfd.CONT_Endereco = "Rua A, 1";
    bancada.rfd.CONT_NumUsuario = bancada.rfd.CONT_CROCadastro = 1;
    bancada.rfd.CONT_DataHoraCadastro = bancada.relogio.agora;
    bancada.rfd.GravarINI();
    bancada.Vender();
    bancada.Vender();
    bancada.ecf.LeituraX();
    bancada.ecf.AbreCupom();
    bancada.ecf.VendeItem({"789", "Pão |$| francês", "FF", 3, 0.333});

    QByteArray hoje(1, '\1');
    for (const ArquivoDoRfd& arquivo : arquivosDoRfd)
        hoje += LerArquivo(pasta.Caminho(arquivo.Caminho())) + separadorDeArquivos;
    const QString reducaoZ = bancada.rfd.ArqReducaoZ();
    bancada.ecf.ReducaoZ();
    hoje += LerArquivo(reducaoZ);
    QByteArray ontem = hoje;
    return {hoje, ontem.replace("DiaMov=20240315", "DiaMov=20240314")};
}

constexpr Alvo alvos[] = {
    {"r15", ImportarDoR15, DoR15},
    {"rfd", LerArquivosDoRfd, ArquivosDoRfd},
};

} // namespace

std::span<const Alvo> AlvosGuardados()
{
    return alvos;
}

} // namespace velvora::fuzz
