/*
 * Keeps the datasets for contacts, addresses, places and employees, and completes their rows on
 * the way to the database. Opening methods replace the content of a dataset, and handlers set in
 * the constructor act when a row is added or posted. Posting a contact fills in its delivery
 * address and also records its main address in the shared address table, which reopens
 * CdsEndereco. The auxiliary datasets allow a second query on the same table without moving the
 * record being edited.
 */
#include "commercial/cadastros/dm_clientes.h"

#include "base/texto.h"
#include "base/uf.h"
#include "shell/contexto.h"

namespace velvora {

namespace {

constexpr int digitosDaUf = 2;
constexpr char umFuncionario[] = "select * from funcionario where id = :id";

// Each column of the delivery address, and the column of the main address that completes it.
constexpr std::pair<const char*, const char*> enderecoDeEntrega[] = {
    {"END_ENTREGA", "ENDERECO"},          {"NUM_END_ENTREGA", "NUM_END"},    {"COMPL_ENT", "COMPLEMENTO"},
    {"BAIRRO_END_ENTREGA", "BAIRRO_END"}, {"CID_END_ENTREGA", "CIDADE_END"}, {"UF_END_ENT", "UF_END"},
    {"CEP_END_ENTREGA", "CEP_END"},
};

} // namespace

// Gives the code, name and start date for a state, or no value when the state is not in the list.
// The name is written in capitals without accents, so "São Paulo" becomes "SAO PAULO".
std::optional<DescricaoDaUf> retorna_Descricao(const QString& uf)
{
    const auto achada = std::ranges::find(Ufs(), CodigoUF(uf), &Uf::codigo);
    if (achada == Ufs().end())
        return std::nullopt;
    return {{QString::number(achada->codigo), TirarAcentos(QString(achada->nome)).toUpper(), QDate(2008, 1, 1)}};
}

TDmClientes::TDmClientes(Contexto& ctx)
    : CdsContatos(ctx.db, "contato"), CdsContatoAux(ctx.db, "contato"), CdsCliForAux(ctx.db, "contato"),
      CdsContatosADC(ctx.db, "contato_adc"), CdsEndereco(ctx.db, "endereco"), CdsTipoEnd(ctx.db, "tipoendereco"),
      CdsUF(ctx.db, "cod_uf_ibge"), CdsCodCidade(ctx.db, "cod_mun_ibge"), CdsFuncionarios(ctx.db, "funcionario"),
      CdsFuncionariosAux(ctx.db, "funcionario"), ctx_(ctx)
{
    // The handlers hold this object's address, so it must not move while its datasets are in use.
    CdsContatos.OnNewRecord = [this] { NovoContato(); };
    CdsContatos.BeforePost = [this] { AntesDeGravarContato(); };
    CdsContatos.SetDisplayFormat({"LIMITE_CRED"}, ctx.paf.gMascaraDec());

    CdsContatosADC.OnNewRecord = [this] {
        CdsContatosADC.SetNewKey();
        // The extra contact takes the ID of the row current in CdsContatos, which must therefore
        // be open on its owner.
        CdsContatosADC.Set("ID_CONTATO", CdsContatos["ID"]);
    };
    CdsEndereco.NewRowsGet();

    CdsFuncionarios.NewRowsGet({{"ATIVO", "T"}, {"COMISSAO", "N"}, {"TIPO_COM", 0}});
    // Set at every post, so a changed employee is marked as well as a new one.
    CdsFuncionarios.BeforePost = [this] { CdsFuncionarios.Set("SINCRONIZADO", "N"); };
    CdsFuncionarios.SetDisplayFormat({"SALARIO"}, ctx.paf.gMascaraDec());
}

void TDmClientes::NovoContato()
{
    CdsContatos.SetNewKey();
    // New contacts start active, with today's date by the application's clock.
    CdsContatos.Set({{"ATIVO", "T"}, {"DATA_CAD", ctx_.relogio.DataAtual()}, {"TIPO_CONTATO", TipoContato::Ambos}});
}

void TDmClientes::AntesDeGravarContato()
{
    const Row contato = CdsContatos.Current();
    // Each column is completed by itself: a delivery street without a number keeps the street and
    // takes the main address's number. Values already typed are not replaced.
    for (const auto& [entrega, principal] : enderecoDeEntrega) {
        if (contato[entrega].IsBlank())
            CdsContatos.Set(entrega, contato[principal]);
    }
    // Runs before the contact itself is posted, and leaves CdsEndereco showing this address in
    // place of whatever was open there.
    Grava_Endereco(contato["CEP_END"].Text(), contato["ENDERECO"].Text(), contato["BAIRRO_END"].Text(),
                   contato["CIDADE_END"].Text(), contato["UF_END"].Text());
    CdsContatos.Set("SINCRONIZADO", "N");
}

bool TDmClientes::Dados_Contato(int id)
{
    return CdsContatos.Open("select * from contato where id = :id", {{"id", id}});
}

bool TDmClientes::Dados_Contato(const QString& tipoContato)
{
    Sql sql("select * from contato");
    // Contacts of type 'A' belong to every type, so they appear beside the one asked for. An empty
    // type lifts the filter.
    if (!tipoContato.isEmpty())
        sql.Add("where tipo_contato in (:tipo, 'A')", {{"tipo", tipoContato}});
    return CdsContatos.Open(sql.Add("order by id"));
}

bool TDmClientes::Dados_ContatoCNPJ(const QString& cnpj)
{
    return CdsContatos.Open("select * from contato where cnpj_cpf = :cnpj", {{"cnpj", cnpj}});
}

bool TDmClientes::Dados_ContatoAux()
{
    return CdsContatoAux.Open("select id, nome from contato order by nome");
}

// Fills a list of its own, apart from CdsContatos, under the same rule for type 'A'. Here an empty
// type does not lift the filter.
bool TDmClientes::Dados_CliFor(const QString& tipoContato)
{
    return CdsCliForAux.Open("select id, nome from contato where tipo_contato in (:tipo, 'A') order by nome",
                             {{"tipo", tipoContato}});
}

bool TDmClientes::Dados_ContatoADC(int idContato)
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return CdsContatosADC.Open("select * from contato_adc where id_contato = :id order by id + 0", {{"id", idContato}});
}

bool TDmClientes::Dados_Endereco(const QString& cep)
{
    return CdsEndereco.Open("select * from endereco where cep = :cep", {{"cep", cep}});
}

// Both the code and the street must match exactly; the version with the code alone may return
// several streets.
bool TDmClientes::Dados_Endereco(const QString& cep, const QString& rua)
{
    return CdsEndereco.Open("select * from endereco where cep = :cep and endereco = :rua",
                            {{"cep", cep}, {"rua", rua}});
}

bool TDmClientes::Dados_TipoEnd()
{
    return CdsTipoEnd.Open("select * from tipoendereco order by descricao");
}

bool TDmClientes::Dados_UF()
{
    return CdsUF.Open("select * from cod_uf_ibge order by uf");
}

bool TDmClientes::Dados_CodCidade(const QString& codigoOuUf, bool validarCidade)
{
    // The first argument changes meaning with the flag. With it, a full municipality code is
    // expected and its two state digits are dropped, so "3550308" is searched as "50308". Without
    // it, the argument is the state's abbreviation.
    if (validarCidade)
        return CdsCodCidade.Open("select * from cod_mun_ibge where cod_municipio = :municipio",
                                 {{"municipio", codigoOuUf.mid(digitosDaUf)}});
    return CdsCodCidade.Open("select * from cod_mun_ibge where uf_sigla = :uf order by municipio collate unicode",
                             {{"uf", codigoOuUf}});
}

bool TDmClientes::Dados_Funcionario()
{
    return CdsFuncionarios.Open("select * from funcionario order by id");
}

bool TDmClientes::Dados_Funcionario(int id)
{
    return CdsFuncionarios.Open(umFuncionario, {{"id", id}});
}

// Reads one employee without disturbing the row open in CdsFuncionarios.
bool TDmClientes::Dados_FuncionarioAux(int id)
{
    return CdsFuncionariosAux.Open(umFuncionario, {{"id", id}});
}

void TDmClientes::Grava_Endereco(const QString& cep, const QString& rua, const QString& bairro, const QString& cidade,
                                 const QString& uf)
{
    // Looked for as it would be stored, or a street too long for the column would be added every time.
    if (Dados_Endereco(cep, rua.left(CdsEndereco.FieldByName("ENDERECO").size)))
        return;
    // The search that found nothing has left CdsEndereco open and empty, which is what allows the
    // append.
    CdsEndereco.Append({{"CEP", cep}, {"ENDERECO", rua}, {"BAIRRO", bairro}, {"CIDADE", cidade}, {"UF", uf}});
    GravaDados(CdsEndereco);
}

void TDmClientes::Gera_UF()
{
    // Starts from a dataset without rows, so that what is saved below is just the generated list.
    CdsUF.OpenEmpty();
    for (const Uf& uf : Ufs()) {
        // value() would throw for an unknown state, but the abbreviations come from the same list
        // that the function searches.
        const auto [codigo, descricao, inicio] = retorna_Descricao(uf.sigla).value();
        CdsUF.Append({{"CODIGO", codigo}, {"UF", uf.sigla}, {"DESCRICAO", descricao}, {"DATA_INICIO", inicio}});
    }
    GravaDados(CdsUF);
    // Reopens the table so that the rows are shown by abbreviation, not in the order of
    // generation.
    Dados_UF();
}

} // namespace velvora
