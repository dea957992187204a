// R01 to R07: each cash desk's printer, reductions Z, coupons, other documents and payments. The notes issued by hand
// go with the coupons.
#include "base/texto.h"
#include "commercial/pedidos/pedidos.h"
#include "fiscal/paf/geracao.h"
#include "fiscal/paf/totalizadores.h"

namespace velvora::fiscal::registros {
namespace {

constexpr char sqlReducoes[] = "select * from registro60m where data_movimento >= :inicio and data_movimento < :depois "
                               "and caixa = :caixa order by data_movimento, id";

// "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
constexpr char sqlTotalizadores[] = "select * from registro60a where id_reg60m = :id order by id + 0";

// Orders without a coupon number, and those of modelo 65, are left out here and so get no R04, R05
// or R07 from this class.
constexpr char sqlCupons[] = "select * from pedido where data_entrega >= :inicio and data_entrega < :depois "
                             "and coo > 0 and modelo <> '65' and caixa = :caixa order by pedido_num";

// The rows of registro61 are items, so they are summed to one line per note. The left join keeps a
// note that has no customer.
constexpr char sqlNotasManuais[] = R"(
    select r.data_emissao, r.num_ordem, c.nome, c.cnpj_cpf, sum(r.total) valor
    from registro61 r left join contato c on c.id = r.id_cliente
    where r.data_emissao >= :inicio and r.data_emissao < :depois and r.idempresa = :empresa
    group by 1, 2, 3, 4 order by 1, 2)";

// Sorted by date and note number like the notes themselves: the numbering of the R05 items relies
// on the rows of a note coming together.
constexpr char sqlItensDasNotasManuais[] = R"(
    select r.*, p.unidade from registro61 r join produtos p on p.id = r.idproduto
    where r.data_emissao >= :inicio and r.data_emissao < :depois and r.idempresa = :empresa
    order by r.data_emissao, r.num_ordem, r.id)";

// "is distinct from" keeps a document whose sigla is null, which "<>" would drop.
constexpr char sqlDocumentos[] = "select * from controledocecf where data >= :inicio and data < :depois "
                                 "and caixa = :caixa and sigla is distinct from 'RV' order by id + 0";

constexpr char sqlSerieDoCupom[] =
    "select numserieecf from pedido where coo = :coo and data_entrega = :data and caixa = :caixa";

constexpr char compradorNaoIdentificado[] = "11111111111";
// IAT and IPPT, then the decimals of the quantity and of the unit value.
constexpr char fimDoItem[] = "TT32";

// Reads the desks with their reductions and coupons once, in the constructor, and then lets Cria
// walk that stored data once for each kind of record. Documents, items, totalizers and payments
// are queried only as their records are written.
class MovimentoDasImpressoras {
public:
    explicit MovimentoDasImpressoras(Geracao& geracao) : geracao_(geracao), db_(geracao.ctx.db)
    {
        for (const Row& pdv : db_.Select("select * from dados_pdv order by caixa")) {
            const Params doCaixa{{"caixa", pdv["CAIXA"]}};
            // All desks are loaded before the first record is written, because the search for a
            // printer's model may go through every one of them.
            caixas_.push_back({pdv, geracao.NoPeriodo(sqlReducoes, doCaixa), geracao.NoPeriodo(sqlCupons, doCaixa)});
        }
    }

    // All the records of one kind come before the next kind.
    void Cria()
    {
        // A desk gets its R01 even when it had no movement in the period.
        for (const Caixa& caixa : caixas_)
            CriaRegistroR01(caixa.pdv);
        ParaCada(&Caixa::reducoes, &MovimentoDasImpressoras::CriaRegistroR02);
        ParaCada(&Caixa::reducoes, &MovimentoDasImpressoras::CriaRegistrosR03);
        ParaCada(&Caixa::cupons, &MovimentoDasImpressoras::CriaRegistroR04);
        CriaR04DasNotasManuais();
        ParaCada(&Caixa::cupons, &MovimentoDasImpressoras::CriaRegistrosR05);
        // Runs after the coupons' R05: both share the running count of totalizadores_, so swapping
        // them would change the codes.
        CriaR05DasNotasManuais();
        for (const Caixa& caixa : caixas_)
            CriaRegistrosR06(caixa.pdv);
        ParaCada(&Caixa::cupons, &MovimentoDasImpressoras::CriaRegistrosR07);
    }

private:
    struct Caixa {
        Row pdv;
        Query reducoes;
        Query cupons;
    };

    // Calls `cria` for each row of one list, desk by desk. The member pointers choose the list and
    // the method, as in `reducoes` with CriaRegistroR02.
    void ParaCada(Query Caixa::*linhas, void (MovimentoDasImpressoras::*cria)(const Row& pdv, const Row& linha))
    {
        for (const Caixa& caixa : caixas_) {
            for (const Row& linha : caixa.*linhas)
                (this->*cria)(caixa.pdv, linha);
        }
    }

    // A desk may have had another printer, whose model is known while some desk has it.
    Value ModeloDe(const Value& serie, const Row& pdv) const
    {
        // Example: desk 1 now has printer B, but a reduction of it bears the serial of A. If desk
        // 2 has A and its model is filled in, that model is used; otherwise the model of desk 1
        // is.
        if (serie != pdv["SERIAL_ECF"]) {
            for (const Caixa& outro : caixas_) {
                if (outro.pdv["SERIAL_ECF"] == serie && !outro.pdv["MODELO_ECF"].IsBlank())
                    return outro.pdv["MODELO_ECF"];
            }
        }
        return pdv["MODELO_ECF"];
    }

    // The fields with which R02 to R07 begin. The model bears the mark of `linha`.
    RegistroPaf& DaImpressora(const char* tipo, const Value& serie, const Row& pdv, const Row& linha)
    {
        // These fields take 20 + 1 + 20 + 2 = 43 positions. Serial and model follow the printer of
        // the row; the letter is that of the desk's present one.
        return geracao_.arquivo.Novo(tipo)
            .Texto(serie, 20)
            .Texto(pdv["LETRA_ADD"], 1)
            .Marcado(ModeloDe(serie, pdv), 20, linha)
            .ComoEsta("01");
    }

    // Fills the same 43 positions for notes that went through no printer, so that the fields after
    // them keep their place.
    RegistroPaf& SemImpressora(const char* tipo) { return geracao_.arquivo.Novo(tipo).Brancos(20 + 1 + 20).Zeros(2); }

    Query DaEmpresa(const char* sql) const
    {
        return geracao_.NoPeriodo(sql, {{"empresa", geracao_.ctx.IdEmpresaAtual}});
    }

    void CriaRegistroR01(const Row& pdv)
    {
        const Row& tecnicos = geracao_.dadosTecnicos;
        RegistroPaf& r01 = geracao_.arquivo.Novo("R01")
                               .Texto(pdv["SERIAL_ECF"], 20)
                               .Texto(pdv["LETRA_ADD"], 1)
                               .Texto(pdv["TIPO_ECF"], 7)
                               .Texto(pdv["MARCA_ECF"], 20)
                               .Marcado(pdv["MODELO_ECF"], 20, tecnicos)
                               .Texto(pdv["VERSAO_ECF"], 10);
        // Date and time may each be missing or invalid; blanks of the same width, 8 and 6, then
        // keep the later fields in place.
        pdv["DATA_SB"].Date().isValid() ? r01.Data(pdv["DATA_SB"]) : r01.Brancos(8);
        pdv["HORA_SB"].Time().isValid() ? r01.Hora(pdv["HORA_SB"]) : r01.Brancos(6);
        r01.Texto(pdv["CAIXA"], 3)
            .Numero(geracao_.empresa["CNPJ_CPF"], 14)
            .Documento(geracao_.empresa["INSCRICAO_RG"])
            .Numero(tecnicos["CNPJ"], 14)
            .Numero(tecnicos["INSCEST"], 14)
            .Numero(tecnicos["INSCMUN"], 14)
            .Texto(tecnicos["EMPRESA"], 40)
            .Texto(tecnicos["DENOMINACAO"], 40)
            .Texto(tecnicos["VERSAO"], 10)
            .Texto(tecnicos["MD5"], 32)
            .Data(geracao_.periodo.inicio)
            .Data(geracao_.periodo.fim)
            .Texto(SomenteNumeros(tecnicos["VERSAO_ERPAFECF"].Text()), 4);
    }

    void CriaRegistroR02(const Row& pdv, const Row& reducao)
    {
        // The serial is the one stored with the reduction, so a desk that changed printers still
        // reports its older reductions under the older printer.
        DaImpressora("R02", reducao["SERIAECF"], pdv, reducao)
            .Numero(reducao["CONTADOR_REDUCAO"], 6)
            .Numero(reducao["COO_FINAL"], 9)
            .Numero(reducao["CONTADOR_REINICIO"], 6)
            .Data(reducao["DATA_MOVIMENTO"])
            .Data(reducao["DATA_EMISSAO"])
            .Hora(reducao["HORA_EMISSAO"])
            .Quantia(reducao["VENDA_BRUTA"], 14)
            .ComoEsta("N"); // no discount on ISSQN
    }

    void CriaRegistrosR03(const Row& pdv, const Row& reducao)
    {
        // Starts again at each reduction and counts every row, even one whose code does not show
        // it: DESC, 1700 and F give DT, 02T1700 and F03.
        int posicao = 0;
        for (const Row& total : db_.Select(sqlTotalizadores, {{"id", reducao["ID"]}})) {
            DaImpressora("R03", total["SERIAECF"], pdv, total)
                .Numero(reducao["CONTADOR_REDUCAO"], 6)
                .Texto(TotalizadorDaReducao(total["ALIQUOTA_TRIB"].Text(), ++posicao), 7)
                .Quantia(total["TOTALIZADOR"], 13);
        }
    }

    void CriaRegistroR04(const Row& pdv, const Row& cupom)
    {
        const bool desconto = cupom["DESCONTO"].Float() > 0;
        const bool acrescimo = cupom["ACRESCIMO"].Float() > 0;
        // When the document is compradorNaoIdentificado, name and document are both left empty, so
        // that it does not pass for a real buyer's.
        const bool identificado = cupom["CNPJCPF"].Text().trimmed() != compradorNaoIdentificado;
        // With both a discount and an increase, each amount has its own V, but the single letter
        // after the zeros can name only one, and D wins over A.
        DaImpressora("R04", pdv["SERIAL_ECF"], pdv, cupom)
            .Numero(cupom["CCF"], 9)
            .Numero(cupom["COO"], 9)
            .Data(cupom["DATA_ENTREGA"])
            .Quantia(cupom["VALOR"], 14)
            .Quantia(cupom["DESCONTO"], 13)
            .ComoEsta(desconto ? "V" : " ")
            .Quantia(cupom["ACRESCIMO"], 13)
            .ComoEsta(acrescimo ? "V" : " ")
            .Quantia(cupom["VALOR_TOTAL"], 14)
            .Texto(cupom["CANCELADO"], 1)
            .Zeros(13)
            .ComoEsta(desconto ? "D" : (acrescimo ? "A" : " "))
            .Texto(identificado ? cupom["CLIENTE"] : Value(), 40)
            .Numero(identificado ? cupom["CNPJCPF"] : Value(), 14);
    }

    // Follows the R04 of a coupon field by field: the note's number stands where the CCF would,
    // the COO is zero, and both totals are the same sum.
    void CriaR04DasNotasManuais()
    {
        for (const Row& nota : DaEmpresa(sqlNotasManuais)) {
            SemImpressora("R04")
                .Numero(nota["NUM_ORDEM"], 9)
                .Zeros(9)
                .Data(nota["DATA_EMISSAO"])
                .Quantia(nota["VALOR"], 14)
                .Zeros(13) // no discount
                .Brancos(1)
                .Zeros(13) // no increase
                .Brancos(1)
                .Quantia(nota["VALOR"], 14)
                .ComoEsta("N")
                .Zeros(13)
                .Brancos(1)
                .Texto(nota["NOME"], 40)
                .Documento(nota["CNPJ_CPF"]);
        }
    }

    void CriaRegistrosR05(const Row& pdv, const Row& cupom)
    {
        for (const Row& item : geracao_.ItensDoPedido(cupom)) {
            const Row produto = geracao_.Produto(item["IDPRODUTO"]);
            // DoCupom advances the running count, so it must be called exactly once per item and
            // in the order of the records.
            DaImpressora("R05", pdv["SERIAL_ECF"], pdv, item)
                .Numero(cupom["COO"], 9)
                .Numero(cupom["CCF"], 9)
                .Numero(item["NUM_ITEM"], 3)
                .Texto(item["EAN13"], 14)
                .Texto(item["DESCRICAO"], 100)
                .Quantidade(item["QUANTIDADE"], 7)
                .Texto(produto["UNIDADE"], 3)
                .Quantia(item["VALOR"], 8)
                .Quantia(item["DESCONTO"], 8)
                .Quantia(item["ACRESCIMO"], 8)
                .Quantia(item["VALOR_TOTAL"], 14)
                .Texto(totalizadores_.DoCupom(item, produto), 7)
                .Texto(item["CANCELADO"], 1)
                .Zeros(7 + 13 + 13) // nothing is cancelled in part
                .ComoEsta(fimDoItem);
        }
    }

    void CriaR05DasNotasManuais()
    {
        Value nota;
        int numero = 0;
        for (const Row& item : DaEmpresa(sqlItensDasNotasManuais)) {
            // std::exchange stores this row's note number and returns that of the row before: rows
            // of notes 7, 7 and 8 are numbered 1, 2 and 1.
            numero = std::exchange(nota, item["NUM_ORDEM"]) == item["NUM_ORDEM"] ? numero + 1 : 1;
            SemImpressora("R05")
                .Zeros(9)
                .Numero(item["NUM_ORDEM"], 9)
                .Numero(numero, 3)
                .Texto(item["IDPRODUTO"], 14)
                .Texto(item["DESCRICAO"], 100)
                .Quantidade(item["QUANTIDADE"], 7)
                .Texto(item["UNIDADE"].Text().trimmed(), 3)
                .Quantia(item["VALOR"], 8)
                .Zeros(8 + 8)
                .Quantia(item["TOTAL"], 14)
                .Texto(totalizadores_.DaNotaManual(item), 7)
                .ComoEsta("N")
                .Zeros(7 + 13 + 13)
                .ComoEsta(fimDoItem);
        }
    }

    // A document does not record its printer: that of its coupon counts, or else the one that its desk has now.
    Value SerieDoDocumento(const Row& pdv, const Row& documento) const
    {
        // The coupon must agree in COO, day and desk; a blank serial on it counts as no coupon.
        Value doCupom = db_.Scalar(sqlSerieDoCupom,
                                   {{"coo", documento["COO"]}, {"data", documento["DATA"]}, {"caixa", pdv["CAIXA"]}});
        if (!doCupom.IsBlank())
            return doCupom;
        // For the desk gCaixa, the serial in the settings goes before the registered one, unless
        // it is empty; other desks use the registered one.
        const AjustesPAF& paf = geracao_.ctx.paf;
        return pdv["CAIXA"] == paf.gCaixa && !paf.gSerial.isEmpty() ? paf.gSerial : pdv["SERIAL_ECF"];
    }

    void CriaRegistrosR06(const Row& pdv)
    {
        for (const Row& documento : geracao_.NoPeriodo(sqlDocumentos, {{"caixa", pdv["CAIXA"]}})) {
            const QString sigla = documento["SIGLA"].Text();
            // For the siglas CN and CC the GRG is written as 0, whatever the row holds.
            DaImpressora("R06", SerieDoDocumento(pdv, documento), pdv, documento)
                .Numero(documento["COO"], 9)
                .Numero(documento["GNF"], 6)
                .Numero(sigla == u"CN" || sigla == u"CC" ? 0 : documento["GRG"], 6)
                .Numero(documento["CDC"], 4)
                .Texto(sigla, 2)
                .Data(documento["DATA"])
                .Hora(documento["HORA"]);
        }
    }

    void CriaRegistrosR07(const Row& pdv, const Row& cupom)
    {
        // CdsPedidoFP serves one coupon after another: it must be loaded with this coupon's
        // payments before its rows are read.
        pedidos_.Dados_PedidoFP(cupom["ID"].Int());
        for (const Row& pagamento : pedidos_.CdsPedidoFP.Rows()) {
            // The change is taken off: 50.00 handed over with 12.50 of change counts as 37.50.
            const Currency pago = pagamento["VALOR"].Money() - pagamento["TROCO"].Money();
            // The last amount is zero when CANCELADO is N and the whole of `pago` otherwise.
            DaImpressora("R07", pdv["SERIAL_ECF"], pdv, pagamento)
                .Numero(cupom["COO"], 9)
                .Numero(cupom["CCF"], 9)
                .Zeros(6)
                .Texto(pagamento["DESCRICAO"], 15)
                .Quantia(pago, 13)
                .Texto(cupom["CANCELADO"], 1)
                .Quantia(cupom["CANCELADO"].Text() == u"N" ? Currency() : pago, 13);
        }
    }

    // Must stay ahead of pedidos_ and totalizadores_: members are initialised in the order of
    // declaration, and those two are built from it.
    Geracao& geracao_;
    Connection& db_;
    std::vector<Caixa> caixas_;
    Pedidos pedidos_{geracao_.ctx};
    // One object for the whole movement, so the count runs on across desks, coupons and manual
    // notes. The printer's rates are fetched once, when it is built.
    TotalizadoresDosItens totalizadores_{geracao_.PAFECF.RetornaIndiceAliquota()};
};

} // namespace

void CriaMovimentoDasImpressoras(Geracao& geracao)
{
    MovimentoDasImpressoras(geracao).Cria();
}

} // namespace velvora::fiscal::registros
