/*
 * Fills the record lists of a TVEVaSintegra and then has it write the file. The data comes by two
 * roads: records 50, 53, 54 and 70 are reckoned from the documents that Notas loads once and
 * keeps, while the fiscal printers, the consumer notes, record 51 and the stock are copied from
 * the rows of consultas_. Record 50 draws on both, as it adds cancelled notes from the rows.
 * Product records 75 have no step of their own: DeclaraProduto adds them while 54, 60D and 74 are
 * filled. The writing must therefore come after the filling.
 */
#include "fiscal/sintegra/sintegra_do_menu.h"

#include "base/texto.h"
#include "fiscal/efd/regras.h"
#include "fiscal/empresa/empresa_do_arquivo.h"
#include "shell/contexto.h"

#include <QSet>

namespace velvora::fiscal {
namespace {

using namespace sped::sintegra;

/// A new record with the fields that identify a note in 50, 51, 53 and 70.
template <typename Lista>
auto& NovaNota(Lista& registros, const Row& linha)
{
    // The reference points into the list itself. Adding another record to a vector may move its
    // contents, so a caller has to finish this note before it asks for the next.
    auto& nota = registros.emplace_back();
    nota.CPFCNPJ = linha["CPFCNPJ"].Text();
    nota.Inscricao = linha["INSCRICAO"].Text();
    nota.DataDocumento = linha["DATADOCUMENTO"].Date();
    nota.Serie = linha["SERIE"].Text();
    nota.Numero = linha["NUMERO"].Text();
    nota.Situacao = linha["SITUACAO"].Text();
    return nota;
}

/// For 50 and 70.
template <typename Registro>
void PreencheIcms(Registro& nota, const Row& linha)
{
    nota.UF = linha["UF"].Text();
    nota.Modelo = linha["MODELO"].Text();
    nota.Cfop = linha["CFOP"].Text();
    nota.ValorContabil = linha["VALORCONTABIL"].Money();
    nota.BasedeCalculo = linha["BASEDECALCULO"].Money();
    nota.Icms = linha["ICMS"].Money();
    nota.Isentas = linha["ISENTAS"].Money();
    nota.Outras = linha["OUTRAS"].Money();
}

/// A new 60D or 60I.
template <typename Registro>
Registro& NovoItemVendido(ListaDeRegistros<Registro>& registros, const TRegistro60M& mestre, const Row& linha)
{
    Registro& item = registros.emplace_back();
    // Date and serial number are taken from the 60M and not from the row, so that the line carries
    // the same printer and day as its reduction. What 60I has beyond 60D is left to the caller.
    item.Emissao = mestre.Emissao;
    item.NumSerie = mestre.NumSerie;
    item.Codigo = linha["CODIGO"].Text();
    item.Quantidade = linha["QUANTIDADE"].Money();
    item.Valor = linha["VALOR"].Money();
    item.BaseDeCalculo = linha["BASEDECALCULO"].Money();
    item.StAliquota = linha["STALIQUOTA"].Text();
    item.ValorIcms = linha["VALORICMS"].Money();
    return item;
}

/// The fields that identify a note in records 50 and 53.
void IdentificaNota(auto& registro, const auto& nota)
{
    // State, CFOP, issuer and situation are left to the callers, partly because the records name
    // them differently: UF and Cfop in 50, Estado and CFOP in 53.
    registro.CPFCNPJ = nota.cpfcnpj;
    registro.Inscricao = nota.inscricao;
    registro.DataDocumento = nota.documento->data;
    registro.Modelo = nota.modelo;
    registro.Serie = nota.serie;
    registro.Numero = nota.numero;
}

/// Record 50's situation of a note declared with no values: S cancelled, 2 denied, 4 an unused number.
QString SituacaoSemValores(const Documento& documento)
{
    // The default takes in whatever is neither denied nor unused, so this is to be asked only
    // about a document for which DeclaradoSemValores holds.
    switch (documento.SituacaoNaAutoridade()) {
    case Situacao::Denegado: return QStringLiteral("2");
    case Situacao::Inutilizado: return QStringLiteral("4");
    default: return QStringLiteral("S");
    }
}

/// What lies outside the ICMS base is exempt for these situations, and "other" for the rest.
bool SemIcmsIsento(const QString& cst)
{
    static const QStringList isentas{"20", "30", "40", "41", "70"};
    // The first of the three digits is the origin of the goods and doesn't matter here. 40, 040
    // and 140 all end in 40 and count as exempt; 0 is filled up to 000, ends in 00 and counts as
    // "other".
    return isentas.contains(ZerosEsquerda(cst, 3).right(2));
}

} // namespace

void GeraSintegraDoMenu(Contexto& ctx, const QString& arquivo, const Periodo& periodo)
{
    TVEVaSintegra sintegra;
    sintegra.FileName = arquivo;
    sintegra.VersaoValidador = vv524;

    // Works on the sintegra above by reference, so what its methods gather is what GeraArquivo
    // writes at the end.
    RegistrosDoSintegra registros(ctx.db, ctx.IdEmpresaAtual, periodo, sintegra);
    registros.GerarRegistro10("3", "3", "1");
    registros.GerarRegistro11();
    registros.GerarRegistro50();
    // A note's ST is in its records 50 and 53, so that its records 54 with it add up to the note.
    registros.GerarRegistro53();
    registros.GerarRegistro54();
    registros.GerarRegistro60M({.registro60D = true, .registro60I = true, .registro60R = true});
    registros.GerarRegistro61();
    registros.GerarRegistro70();
    sintegra.GeraArquivo();
}

// The names are close: empresa_id_ is the company's number, used in queries, and empresa_ is its
// row of data, read for records 10 and 11 and as the source of a missing state.
RegistrosDoSintegra::RegistrosDoSintegra(Connection& db, int empresa, const Periodo& periodo, TVEVaSintegra& sintegra)
    : db_(db), empresa_id_(empresa), consultas_(db, empresa), empresa_(EmpresaDoArquivo(db, empresa, "Sintegra")),
      periodo_(periodo), sintegra_(sintegra)
{
}

void RegistrosDoSintegra::GerarRegistro10(const QString& convenio, const QString& natureza, const QString& finalidade)
{
    sintegra_.Registro10 = {.CNPJ = SomenteNumeros(empresa_["CNPJ_CPF"].Text()),
                            .Inscricao = SomenteNumeros(empresa_["INSCRICAO_RG"].Text()),
                            .RazaoSocial = empresa_["RAZAO_SOCIAL"].Text(),
                            .Cidade = empresa_["CIDADE"].Text(),
                            .Estado = empresa_["UF"].Text(),
                            .Telefone = empresa_["TELEFONE"].Text(),
                            .DataInicial = periodo_.inicio,
                            .DataFinal = periodo_.fim,
                            .CodigoConvenio = convenio,
                            .NaturezaInformacoes = natureza,
                            .FinalidadeArquivo = finalidade};
}

void RegistrosDoSintegra::GerarRegistro11()
{
    TRegistro11& endereco = sintegra_.Registro11;
    endereco.Endereco = empresa_["ENDERECO"].Text();
    endereco.Numero = SomenteNumeros(empresa_["NUMERO"].Text());
    endereco.Bairro = empresa_["BAIRRO"].Text();
    endereco.Cep = empresa_["CEP"].Text();
    endereco.Responsavel = empresa_["CONTATO"].Text();
    endereco.Telefone = empresa_["TELEFONE"].Text();
}

const std::vector<RegistrosDoSintegra::Nota>& RegistrosDoSintegra::Notas()
{
    // The documents are read on the first call and reused after that, so records 50, 53, 54 and 70
    // rest on the same reading and can be asked for in any order.
    if (notas_)
        return *notas_;
    movimento_.emplace(db_, empresa_id_, true);
    // Both lists are members because each Nota keeps a pointer to its Documento inside them.
    // Refilling or changing them after this point would leave those pointers dangling.
    compras_ = movimento_->Compras(periodo_);
    pedidos_ = movimento_->Pedidos(periodo_);
    // Coupons, consumer notes and transport documents have records of their own.
    static const QStringList deOutrosRegistros{"02", "2D", "59", "65", "07", "08", "09", "10", "11", "26", "27", "57"};
    notas_.emplace();
    const auto nota = [&](const Documento& documento, const QString& modeloSemChave, const QString& emissor) {
        Nota lida{&documento};
        // The model in the access key wins over the stored one: a note stored as 01 whose key says
        // 55 is a 55. With neither a key nor a stored model it is taken as 01.
        lida.modelo = !documento.chave.isEmpty()  ? documento.ModeloDaChave()
                      : !modeloSemChave.isEmpty() ? modeloSemChave
                                                  : QStringLiteral("01");
        if (deOutrosRegistros.contains(lida.modelo))
            return;
        // The series follows the same preference: the key's first, and the one typed in when the
        // key gives none.
        lida.serie = documento.SerieDaChave().isEmpty() ? documento.classificacao.serie : documento.SerieDaChave();
        lida.numero = documento.numero.Text().trimmed();
        const Participante& participante = documento.participante;
        lida.cpfcnpj = participante.cnpjCpf;
        // A participant with no state is taken to be in the company's own, so the field isn't left
        // blank.
        lida.uf = participante.uf.trimmed().isEmpty() ? empresa_["UF"].Text() : participante.uf;
        // A CPF has 11 digits and a CNPJ 14, so more than 11 means a company. A person is written
        // as ISENTO even when an inscription is on file, and so is a company whose inscription is
        // blank.
        const bool pessoaJuridica = SomenteNumeros(participante.cnpjCpf).size() > 11;
        lida.inscricao = pessoaJuridica && !participante.inscricao.trimmed().isEmpty()
                             ? participante.inscricao.trimmed()
                             : QStringLiteral("ISENTO");
        lida.emissor = emissor;
        ExigeCfopsDaTabela(documento);
        notas_->push_back(lida);
    };
    for (const Documento& compra : compras_) {
        // A purchase counts as issued by a third party, T, except a return, which is P like the
        // sales below. Documents without a number are left out of both loops.
        if ((compra.Regular() || compra.DeclaradoSemValores()) && !compra.numero.IsBlank())
            nota(compra, compra.classificacao.modelo, compra.devolucao ? "P" : "T");
    }
    for (const Documento& venda : pedidos_) {
        if (!venda.numero.IsBlank() && !venda.notaManual && (venda.Regular() || venda.DeclaradoSemValores()))
            nota(venda, venda.modelo.trimmed(), "P");
    }
    // Number is compared as text, so on the same day "10" comes before "9". The sort is stable and
    // purchases were added first, so they stay ahead of sales with equal date and number.
    std::ranges::stable_sort(*notas_, {},
                             [](const Nota& nota) { return std::tuple(nota.documento->data, nota.numero); });
    return *notas_;
}

/// Each note's CFOPs and rates, with their items' whole share of it. A note that the authority cancelled or denied, or
/// an unused number, is one record of its first CFOP with no values, marked; so are the company's cancelled notes as
/// the database has them.
void RegistrosDoSintegra::GerarRegistro50()
{
    // Gathered in a local list because the notes come from two sources and have to be put in date
    // order together before they are handed over.
    std::vector<TRegistro50> registros;
    for (const Nota& nota : Notas()) {
        if (nota.documento->DeclaradoSemValores()) {
            TRegistro50& registro = registros.emplace_back();
            IdentificaNota(registro, nota);
            registro.UF = nota.uf;
            // A number that was never used may have no items, and front() on an empty list is
            // undefined, so the CFOP is left empty then.
            registro.Cfop = nota.documento->itens.empty() ? QString() : nota.documento->itens.front().cfop;
            registro.EmissorDocumento = nota.emissor;
            registro.Situacao = SituacaoSemValores(*nota.documento);
            continue;
        }
        // Items are added up by CFOP and rate. Three items of CFOP 5102, two at 18% and one at
        // 12%, give two records, the 12% one first because the map is ordered by its key.
        std::map<std::pair<QString, Currency>, TRegistro50> porCfop;
        for (const Item& item : nota.documento->itens) {
            TRegistro50& registro = porCfop[{item.cfop, item.icms.aliquota}];
            const Currency contabil = item.Operacao(true);
            registro.ValorContabil += contabil;
            registro.BasedeCalculo += item.icms.base;
            registro.Icms += item.icms.valor;
            // What remains of the item once base, ST and IPI are taken out: 120.00 with base
            // 70.00, ST 10.00 and IPI 10.00 leaves 30.00, exempt under CST 20 and "other" under
            // 00. When the IPI is part of the base, 110.00 - 110.00 - 10.00 would give -10.00, and
            // the floor of zero keeps that out of the record.
            const Currency semIcms = std::max(contabil - item.icms.base - item.St(true) - item.Ipi(true), Currency());
            (SemIcmsIsento(item.icms.cst) ? registro.Isentas : registro.Outras) += semIcms;
        }
        for (auto& [chave, registro] : porCfop) {
            IdentificaNota(registro, nota);
            registro.UF = nota.uf;
            registro.Cfop = chave.first;
            registro.EmissorDocumento = nota.emissor;
            registro.Aliquota = chave.second;
            registro.Situacao = "N";
            registros.push_back(std::move(registro));
        }
    }
    for (const Row& linha : consultas_.AbreDadosRegistro50(periodo_)) {
        // Only cancelled notes are taken from these rows. The notes with values were reckoned
        // above from their items, and taking them here too would count them twice.
        if (linha["SITUACAO"].Text() != u"S")
            continue;
        TRegistro50& nota = NovaNota(registros, linha);
        PreencheIcms(nota, linha);
        // Has to come after PreencheIcms, which copies the blank state from the row.
        if (linha["UF"].IsBlank())
            nota.UF = empresa_["UF"].Text();
        nota.EmissorDocumento = linha["EMISSORDOCUMENTO"].Text();
        nota.Aliquota = linha["ALIQUOTA"].Money();
    }
    // Sorting by date alone, and stably, keeps the records of one note side by side in the order
    // they were made. On a given day the cancelled notes from the rows come after the others.
    std::ranges::stable_sort(registros, {}, [](const TRegistro50& nota) { return nota.DataDocumento; });
    for (TRegistro50& registro : registros)
        sintegra_.Registros50.push_back(std::move(registro));
}

void RegistrosDoSintegra::GerarRegistro51()
{
    for (const Row& linha : consultas_.AbreDadosRegistro51(periodo_)) {
        // PreencheIcms doesn't fit here: this record has IPI in place of base and ICMS, and other
        // names for the state and the CFOP.
        TRegistro51& nota = NovaNota(sintegra_.Registros51, linha);
        nota.Estado = linha["UF"].Text();
        nota.CFOP = linha["CFOP"].Text();
        nota.ValorContabil = linha["VALORCONTABIL"].Money();
        nota.ValorIpi = linha["VALORIPI"].Money();
        nota.ValorIsentas = linha["ISENTAS"].Money();
        nota.ValorOutras = linha["OUTRAS"].Money();
    }
}

/// Each note's CFOPs whose items bear ST, with the ST that the reckoning gives them and their share of the note's
/// expenses.
void RegistrosDoSintegra::GerarRegistro53()
{
    for (const Nota& nota : Notas()) {
        if (nota.documento->DeclaradoSemValores())
            continue;
        std::map<QString, TRegistro53> porCfop;
        for (const Item& item : nota.documento->itens) {
            // Leaving the item out here also leaves out its expenses. With an ST item bearing 3.00
            // of freight and another without ST bearing 5.00, Despesas is 3.00. A note in which no
            // item has ST gives no record 53.
            if (item.St(true) == 0)
                continue;
            // Grouped by CFOP alone, since this record has no rate: items of one CFOP at 12% and
            // 18% fall together here, though record 50 keeps them apart.
            TRegistro53& registro = porCfop[item.cfop];
            registro.BaseST += item.BaseSt(true);
            registro.IcmsRetido += item.St(true);
            registro.Despesas += item.rateio.frete + item.rateio.seguro + item.rateio.outros;
        }
        for (auto& [cfop, registro] : porCfop) {
            IdentificaNota(registro, nota);
            registro.Estado = nota.uf;
            registro.CFOP = cfop;
            registro.Emitente = nota.emissor;
            registro.Situacao = "N";
            sintegra_.Registros53.push_back(std::move(registro));
        }
    }
}

/// Each note's items, and after them, for each of its CFOPs, its items' part of the note's freight (991), insurance
/// (992) and other expenses (999), so that a CFOP's records 54 and its items' ST add up to its record 50.
void RegistrosDoSintegra::GerarRegistro54()
{
    // Pointers, so that this record can have an order of its own without disturbing the one kept
    // in notas_, which the other records follow.
    std::vector<const Nota*> notas;
    for (const Nota& nota : Notas()) {
        if (!nota.documento->DeclaradoSemValores())
            notas.push_back(&nota);
    }
    // Ordered by the fields that identify a note, so the lines of one note stay together. When two
    // documents share all of them, the entry comes before the exit, and then the lower id goes
    // first.
    std::ranges::stable_sort(notas, {}, [](const Nota* nota) {
        return std::tuple(nota->cpfcnpj, nota->modelo, nota->serie, nota->numero, nota->documento->Entrada() ? 0 : 1,
                          nota->documento->id);
    });
    for (const Nota* nota : notas) {
        // Adds a line and returns a reference to it, for the caller to fill before adding the
        // next. Both the items and the expense lines go through here, so they carry the same
        // identification of the note.
        const auto registro = [&](const QString& cfop, int numero) -> TRegistro54& {
            return sintegra_.Registros54.push_back({.CPFCNPJ = nota->cpfcnpj,
                                                    .Modelo = nota->modelo,
                                                    .Serie = nota->serie,
                                                    .Numero = nota->numero,
                                                    .CFOP = cfop,
                                                    .NumeroItem = numero});
        };
        // By CFOP and rate, as the note's records 50.
        std::map<std::pair<QString, Currency>, Rateio> despesas;
        // Starts again for each note and counts from 1 in the order of its items. The expense
        // lines don't use it, as their number is the code of the expense.
        int numero = 0;
        for (const Item& item : nota->documento->itens) {
            const QString& barras = item.produto->ean13.trimmed();
            // A product without a bar code goes by its id. The same codigo is passed to
            // DeclaraProduto below, so that the item's line finds its product in record 75.
            const QString codigo = barras.isEmpty() ? QString::number(item.produto->id) : barras;
            TRegistro54& linha = registro(item.cfop, ++numero);
            linha.CST = ZerosEsquerda(item.icms.cst, 3);
            linha.Codigo = codigo;
            linha.Quantidade = Currency(item.quantidade);
            linha.Valor = item.Mercadoria();
            linha.ValorDescontoDespesa = item.Desconto();
            linha.BasedeCalculo = item.icms.base;
            linha.BaseST = item.BaseSt(true);
            linha.ValorIpi = item.Ipi(true);
            linha.Aliquota = item.icms.aliquota;
            linha.Descricao = item.produto->descricao;
            DeclaraProduto(codigo, item.produto->descricao, item.produto->unidade, item.icms.aliquota);
            Rateio& doCfop = despesas[{item.cfop, item.icms.aliquota}];
            doCfop.frete += item.rateio.frete;
            doCfop.seguro += item.rateio.seguro;
            doCfop.outros += item.rateio.outros;
        }
        for (const auto& [chave, rateio] : despesas) {
            for (const auto& [item, valor] :
                 {std::pair{991, rateio.frete}, std::pair{992, rateio.seguro}, std::pair{999, rateio.outros}}) {
                // An expense that the note doesn't have gets no line, so a CFOP and rate without
                // freight, insurance or other expenses adds nothing after the items.
                if (valor <= 0)
                    continue;
                TRegistro54& despesa = registro(chave.first, item);
                despesa.ValorDescontoDespesa = valor;
                despesa.Aliquota = chave.second;
            }
        }
    }
}

void RegistrosDoSintegra::GerarRegistro60M(const ItensDoRegistro60& itens)
{
    // Holds the serial numbers whose 60R is already in. A printer with thirty reductions in the
    // period gets its summary once, where repeating it would multiply its sales by thirty.
    QSet<QString> seriesResumidas;
    for (const Row& linha : consultas_.AbreDadosRegistro60M(periodo_)) {
        // The reference stays good for the rest of the turn because the calls below add to other
        // lists. Nothing may be added to Registros60M before they are done.
        TRegistro60M& mestre = sintegra_.Registros60M.emplace_back();
        mestre.Emissao = linha["EMISSAO"].Date();
        mestre.NumSerie = linha["NUMSERIE"].Text();
        // Text around the number is dropped: "ECF 003" gives 3, and text with no digits gives 0.
        mestre.NumOrdem = SomenteNumeros(linha["NUMORDEM"].Text()).toInt();
        mestre.ModeloDoc = linha["MODELODOC"].Text();
        mestre.CooInicial = linha["COOINICIAL"].Int();
        mestre.CooFinal = linha["COOFINAL"].Int();
        mestre.CRZ = linha["CRZ"].Int();
        mestre.CRO = linha["CRO"].Int();
        mestre.VendaBruta = linha["VENDABRUTA"].Money();
        mestre.ValorGT = linha["VALORGT"].Money();

        const int reducao = linha["CD_REGISTRO60M"].Int();
        GerarRegistro60A(reducao, mestre);
        if (itens.registro60D)
            GerarRegistro60D(reducao, mestre);
        if (itens.registro60I)
            GerarRegistro60I(reducao, mestre);
        // A printer's 60R covers the whole period, so only its first reduction brings it.
        if (itens.registro60R && !seriesResumidas.contains(mestre.NumSerie)) {
            seriesResumidas.insert(mestre.NumSerie);
            GerarRegistro60R(mestre.NumSerie);
        }
    }
}

void RegistrosDoSintegra::GerarRegistro60A(int reducao, const TRegistro60M& mestre)
{
    for (const Row& linha : consultas_.AbreDadosRegistro60A(reducao))
        sintegra_.Registros60A.push_back(
            {mestre.Emissao, mestre.NumSerie, linha["STALIQUOTA"].Text(), linha["VALOR"].Money()});
}

void RegistrosDoSintegra::GerarRegistro60D(int reducao, const TRegistro60M& mestre)
{
    for (const Row& linha : consultas_.AbreDadosRegistro60D(reducao)) {
        NovoItemVendido(sintegra_.Registros60D, mestre, linha);
        // The rate comes from a numeric column of its own, as STALIQUOTA is read as text for the
        // record's own field.
        DeclaraProduto(linha, linha["PERC_ICMS"].Money());
    }
}

void RegistrosDoSintegra::GerarRegistro60I(int reducao, const TRegistro60M& mestre)
{
    for (const Row& linha : consultas_.AbreDadosRegistro60I(reducao)) {
        // Adds what tells one item sold from another, the coupon and the position in it, to the
        // fields shared with 60D.
        TRegistro60I& item = NovoItemVendido(sintegra_.Registros60I, mestre, linha);
        item.ModeloDoc = mestre.ModeloDoc;
        item.Cupom = linha["CUPOM"].Text();
        item.Item = linha["ITEM"].Int();
    }
}

void RegistrosDoSintegra::GerarRegistro60R(const QString& numSerie)
{
    // The rows are taken as they come, one record each; the adding up by product is left to the
    // statement, which gets the whole period and one printer.
    for (const Row& linha : consultas_.AbreDadosRegistro60R(periodo_, numSerie))
        sintegra_.Registros60R.push_back({.MesAno = linha["MESANO"].Text(),
                                          .Codigo = linha["CODIGO"].Text(),
                                          .Qtd = linha["QUANTIDADE"].Money(),
                                          .Valor = linha["VALOR"].Money(),
                                          .BaseDeCalculo = linha["BASEDECALCULO"].Money(),
                                          .Aliquota = linha["STALIQUOTA"].Text()});
}

void RegistrosDoSintegra::GerarRegistro61()
{
    // Base, ICMS, exempt and other amounts arrive already worked out in the row, so a change in
    // how they are split belongs in the statement and not here.
    for (const Row& linha : consultas_.AbreDadosRegistro61(periodo_))
        sintegra_.Registros61.push_back({.Emissao = linha["EMISSAO"].Date(),
                                         .Modelo = linha["MODELO"].Text(),
                                         .Serie = linha["SERIE"].Text(),
                                         .SubSerie = linha["SUBSERIE"].Text(),
                                         .NumOrdemInicial = linha["NUMORDEMINICIAL"].Int(),
                                         .NumOrdemFinal = linha["NUMORDEMFINAL"].Int(),
                                         .Valor = linha["VALOR"].Money(),
                                         .BaseDeCalculo = linha["BASEDECALCULO"].Money(),
                                         .ValorIcms = linha["VALORICMS"].Money(),
                                         .Isentas = linha["ISENTAS"].Money(),
                                         .Outras = linha["OUTRAS"].Money(),
                                         .Aliquota = linha["ALIQUOTA"].Money()});
}

void RegistrosDoSintegra::GerarRegistro61R()
{
    for (const Row& linha : consultas_.AbreDadosRegistro61R(periodo_))
        sintegra_.Registros61R.push_back({.MesAno = linha["MESANO"].Text(),
                                          .Codigo = linha["CODIGO"].Text(),
                                          .Qtd = linha["QTD"].Money(),
                                          .Valor = linha["VALOR"].Money(),
                                          .BaseDeCalculo = linha["BASEDECALCULO"].Money(),
                                          .Aliquota = linha["ALIQUOTA"].Money()});
}

/// The freight bills that the shop took, as the reckoning books them: the whole value is the service's.
void RegistrosDoSintegra::GerarRegistro70()
{
    // Called only for its effect: it fills compras_, which the loop reads. Without it the list
    // would be empty whenever no earlier record had asked for the notes.
    Notas();
    for (const Documento& compra : compras_) {
        // The test for transporte comes before it is dereferenced below. It also keeps ordinary
        // purchases out, and bills that aren't regular are left out and not declared without
        // values.
        if (!compra.transporte || !compra.Regular() || compra.numero.IsBlank())
            continue;
        const Transporte& transporte = *compra.transporte;
        const Participante& transportador = compra.participante;
        TRegistro70& conhecimento = sintegra_.Registros70.emplace_back();
        conhecimento.CPFCNPJ = transportador.cnpjCpf;
        const bool pessoaJuridica = SomenteNumeros(transportador.cnpjCpf).size() > 11;
        conhecimento.Inscricao = pessoaJuridica && !transportador.inscricao.trimmed().isEmpty()
                                     ? transportador.inscricao.trimmed()
                                     : QStringLiteral("ISENTO");
        conhecimento.DataDocumento = compra.data;
        conhecimento.UF = transportador.uf.trimmed().isEmpty() ? empresa_["UF"].Text() : transportador.uf;
        conhecimento.Modelo = compra.Modelo();
        conhecimento.Serie = compra.SerieDaChave();
        conhecimento.Numero = compra.numero.Text().trimmed();
        conhecimento.Cfop = transporte.cfop;
        conhecimento.ValorContabil = transporte.valor;
        conhecimento.BasedeCalculo = transporte.base;
        // The amount outside the base goes to one column only. A bill of 100.00 without ICMS puts
        // 100.00 in Outras; one with ICMS and a reduction of 20.00 puts 20.00 in Isentas. Both
        // sides of the assignment test the same condition and have to be changed together.
        conhecimento.Icms = transporte.icms;
        (transporte.icms == 0 ? conhecimento.Outras : conhecimento.Isentas) =
            transporte.icms == 0 ? transporte.valor : transporte.reducao;
        // 1 CIF, 2 FOB, 0 another: the shop that takes the bill pays for the transport, unless the purchase says.
        const ModalidadeDoFrete modalidade = compra.modalidadeDoFrete.value_or(ModalidadeDoFrete::DoDestinatario);
        conhecimento.CifFobOutros = modalidade == ModalidadeDoFrete::DoEmitente       ? QStringLiteral("1")
                                    : modalidade == ModalidadeDoFrete::DoDestinatario ? QStringLiteral("2")
                                                                                      : QStringLiteral("0");
        conhecimento.Situacao = "N";
    }
}

void RegistrosDoSintegra::GerarRegistro74(QDate dataDoInventario)
{
    for (const Row& linha : consultas_.AbreDadosRegistro74(dataDoInventario)) {
        // A product with no stock, or with a negative one, is left out, and is not declared in
        // record 75 on this account either.
        if (linha["QUANTIDADE"].Money() <= 0)
            continue;
        sintegra_.Registros74.Add({.Data = linha["DATA"].Date(),
                                   .Codigo = linha["CODIGO"].Text(),
                                   .Quantidade = linha["QUANTIDADE"].Money(),
                                   .ValorProduto = linha["VALORPRODUTO"].Money(),
                                   .CodigoPosse = linha["CODIGOPOSSE"].Text(),
                                   .CNPJPossuidor = linha["CNPJPOSSUIDOR"].Text(),
                                   .InscricaoPossuidor = linha["INSCRICAOPOSSUIDOR"].Text(),
                                   .UFPossuidor = linha["UFPOSSUIDOR"].Text()});
        DeclaraProduto(linha, linha["ALIQUOTA"].Money());
    }
}

// For rows that have CODIGO, DESCRICAO and UNIDADE. The rate is passed apart because its column
// varies: PERC_ICMS in the rows of 60D, ALIQUOTA in those of 74.
void RegistrosDoSintegra::DeclaraProduto(const Row& linha, Currency aliquota)
{
    DeclaraProduto(linha["CODIGO"].Text(), linha["DESCRICAO"].Text(), linha["UNIDADE"].Text(), aliquota);
}

void RegistrosDoSintegra::DeclaraProduto(const QString& codigo, const QString& descricao, const QString& unidade,
                                         Currency aliquota)
{
    TRegistro75 produto;
    // The product is declared for the whole period of the file, not for the day of the sale that
    // brought it here.
    produto.DataInicial = periodo_.inicio;
    produto.DataFinal = periodo_.fim;
    produto.Codigo = codigo;
    produto.Descricao = descricao;
    produto.Unidade = unidade;
    produto.AliquotaICMS = aliquota;
    // A product found in ten items gets here ten times, and what becomes of the repeats is up to
    // the list's Add.
    sintegra_.Registros75.Add(produto);
}

} // namespace velvora::fiscal
