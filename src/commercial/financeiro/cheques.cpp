/*
 * Composes the cheque search, sets defaults and checks on the rows of CdsCheques, and reads the
 * list of banks from a text file. The constructor ties the defaults and the checks to the
 * dataset's events, so they run with inserts and posts rather than by direct calls. Consulta uses
 * none of that state: it turns a filter into SQL and leaves running it to the caller.
 */
#include "commercial/financeiro/cheques.h"

#include "base/arquivos.h"
#include "commercial/financeiro/valores.h"
#include "shell/contexto.h"

#include <QFile>

namespace velvora {

namespace {

constexpr int digitosDoCodigo = 3;
// Three digits of code and the longest name of the list, UNIBANCO's 43 characters, make exactly
// 46. A longer entry would not be cut, since leftJustified only pads.
constexpr int larguraDaLinha = 46;

constexpr std::array bancosIniciais{
    "001BANCO DO BRASIL S.A.",
    "073BB BANCO POPULAR DO BRASIL",
    "104CAIXA ECONOMICA FEDERAL",
    "237BANCO BRADESCO S.A.",
    "341BANCO ITAU S.A.",
    "389BANCO MERCANTIL DO BRASIL S.A.",
    "399HSBC BANK BRASIL S.A.-BANCO MULTIPLO",
    "409UNIBANCO - UNIAO DE BANCOS BRASILEIROS S.A.",
    "453BANCO RURAL S.A.",
};

QByteArray ListaInicial()
{
    QByteArray lista;
    for (const char* banco : bancosIniciais)
        lista += QByteArray(banco).leftJustified(larguraDaLinha) + "\r\n";
    return lista;
}

} // namespace

Sql FiltroDeCheques::Consulta() const
{
    Sql sql("select id, id_pedido, data_cad, data_emissao, bom_para, emitente, agencia, cod_banco, num_cheque, "
            "num_conta, status, valor from cheques");
    // The flags choose between fixed column names, while the dates, the status and the name travel
    // as parameters. The name matches from its start: "MAR" is searched as "MAR%".
    sql.Add(porCadastro ? "where data_cad" : "where data_emissao");
    sql.Add("between :inicio and :fim and status = :status",
            {{"inicio", periodo.inicio}, {"fim", periodo.fim}, {"status", status}});
    // A cheque without the name must still be found by an empty search.
    sql.Add(busca == Busca::Cliente ? "and coalesce(cliente, '')" : "and coalesce(emitente, '')");
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return sql.Add("like :nome order by id + 0", {{"nome", comecoDoNome + '%'}});
}

Cheques::Cheques(Contexto& ctx) : CdsCheques(ctx.db, "cheques"), ctx_(ctx)
{
    // Both handlers capture this, so they stay tied to the object constructed here, and a copy
    // would not get handlers of its own.
    CdsCheques.OnNewRecord = [this] { NovoCheque(); };
    CdsCheques.BeforePost = [this] { AntesDeGravarCheque(); };
    CdsCheques.SetDisplayFormat({"VALOR"}, ctx.paf.gMascaraDec());
}

void Cheques::NovoCheque()
{
    CdsCheques.SetNewKey();
    CdsCheques.Set({{"DATA_CAD", ctx_.relogio.DataAtual()}, {"VALOR", 0}, {"STATUS", StatusCheque::ADepositar}});
    // Calling an empty std::function throws, so the order is asked for only when a source was set.
    if (PedidoEmCurso)
        CdsCheques.Set("ID_PEDIDO", PedidoEmCurso());
}

void Cheques::AntesDeGravarCheque()
{
    ExigeValorPositivo(CdsCheques["VALOR"].Money());
    // An empty date passes, and so does the day of issue itself: a cheque issued on the 10th may
    // be good for the 10th, but not for the 9th.
    const QDate bomPara = CdsCheques["BOM_PARA"].Date();
    if (bomPara.isValid() && bomPara < CdsCheques["DATA_EMISSAO"].Date())
        throw Recusa("O cheque não pode ser bom para antes da emissão. Verifique!!!");
}

bool Cheques::Dados_Cheque(int id)
{
    return CdsCheques.Open("select * from cheques where id = :id", {{"id", id}});
}

std::vector<BancoDoCheque> Cheques::Bancos() const
{
    const QString arquivo = ctx_.instalacao.Caminho("bancos.txt");
    // Written only when missing, so banks added to the file by hand are kept.
    if (!QFile::exists(arquivo))
        GravarArquivo(arquivo, ListaInicial());

    std::vector<BancoDoCheque> bancos;
    for (const QString& linha : LerLinhas(arquivo)) {
        // "001BANCO DO BRASIL S.A." with its padding gives the code "001" and the name without
        // trailing blanks. Blank lines give no bank.
        if (!linha.trimmed().isEmpty())
            bancos.push_back({linha.left(digitosDoCodigo), linha.mid(digitosDoCodigo).trimmed()});
    }
    return bancos;
}

} // namespace velvora
