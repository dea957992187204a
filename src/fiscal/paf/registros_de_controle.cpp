// A fuel station's interventions (B2) and fuellings (C2), and a restaurant's open tables (S2) with their items (S3).
#include "base/texto.h"
#include "ecf/ecf.h"
#include "fiscal/paf/geracao.h"
#include "shell/rotinas/posto.h"
#include "store/funcoes_paf.h"

namespace velvora::fiscal::registros {
namespace {

// "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
constexpr char sqlIntervencoes[] = "select p.*, bo.bomba_numero, bi.bico_concentrador from placas_abastec p "
                                   "join bicos_abastec bi on bi.id = p.id_bico "
                                   "join bombas_abastec bo on bo.id = bi.id_bomba "
                                   "where p.data >= :inicio and p.data < :depois order by p.id + 0";

// The range includes :inicio and leaves out :depois, so adjoining periods never list the same
// fuelling twice.
constexpr char sqlAbastecimentos[] =
    "select * from abastecimentos where data_abast >= :inicio and data_abast < :depois order by id + 0";

// The nozzle is found by its number at the concentrator, not by its id. The left joins keep a
// nozzle that has no tank or pump, with those numbers null.
constexpr char sqlBico[] = "select t.tanque_numero, bo.bomba_numero, bi.bico_concentrador from bicos_abastec bi "
                           "left join tanques_abastec t on t.id = bi.id_tanque "
                           "left join bombas_abastec bo on bo.id = bi.id_bomba where bi.bico_concentrador = :bico";

constexpr char sqlMesasAbertas[] =
    "select * from mesas_abertas where data >= :inicio and data < :depois and status = 0 order by id + 0";

// Name and unit come from the product as it is now, quantity and price from the item itself. The
// inner join leaves out an item whose product no longer exists.
constexpr char sqlItensDaMesa[] = "select p.ean13, p.descricao, p.unidade, i.quant, i.preco_unit from mesas_itens i "
                                  "join produtos p on p.id = i.id_produto where i.id_mesa = :mesa order by i.id + 0";

// Starts an S2 or S3 record with the fields the two share and returns it unfinished: the caller
// appends the rest in the order of the layout.
RegistroPaf& RegistroDaMesa(Geracao& geracao, const char* tipo, const Row& mesa)
{
    return geracao.arquivo.Novo(tipo)
        .Documento(geracao.empresa["CNPJ_CPF"])
        .Data(mesa["DATA"])
        .Hora(mesa["HORA"])
        .Digitos(mesa["NUMERO_MESA"], 13);
}

} // namespace

void CriaRegistroB2(Geracao& geracao)
{
    for (const Row& intervencao : geracao.NoPeriodo(sqlIntervencoes)) {
        geracao.arquivo.Novo("B2")
            .Digitos(geracao.empresa["CNPJ_CPF"], 14)
            .Texto(intervencao["BOMBA_NUMERO"], 3)
            .Texto(intervencao["BICO_CONCENTRADOR"], 3)
            .Data(intervencao["DATA"])
            .Hora(intervencao["HORA"])
            .Texto(intervencao["MOTIVO"], 49)
            .Brancos(1)
            .Digitos(intervencao["CNPJ"], 14)
            .Digitos(intervencao["CPF"], 11)
            .Texto(intervencao["NUM_LACRE_OUT"], 15)
            .Texto(intervencao["NUM_LACRE_IN"], 15)
            .Quantidade(intervencao["ENCERRANTE_OUT"], 15)
            .Quantidade(intervencao["ENCERRANTE_IN"], 15);
    }
}

// Writes one C2 for each fuelling, looking its nozzle up separately. Both branches on the status
// must fill the same width, because fields are told apart by position alone.
void CriaRegistroC2(Geracao& geracao)
{
    for (const Row& abastecimento : geracao.NoPeriodo(sqlAbastecimentos)) {
        const auto status = abastecimento["STATUS_ABASTEC"].As<StatusAbastecimento>();
        const Row bico = geracao.ctx.db.SelectRow(sqlBico, {{"bico", abastecimento["NUM_BICO"]}});

        RegistroPaf& c2 = geracao.arquivo.Novo("C2").Digitos(geracao.empresa["CNPJ_CPF"], 14);
        c2.Texto(abastecimento["IDPRODUTO"], 15);
        // Each number is brought to two digits before it goes into a field of three: tank 1 is
        // written as 01.
        for (const char* numero : {"TANQUE_NUMERO", "BOMBA_NUMERO", "BICO_CONCENTRADOR"})
            c2.Texto(ZerosEsquerda(bico[numero].Text(), 2), 3);
        // Only the closing meter reading is stored, so the opening one is that minus the litres:
        // 1500.250 after a fuelling of 40.000 gives 1460.250.
        c2.Marcado(abastecimento["DESCRICAO"], 19, abastecimento)
            .Brancos(1)
            .Data(abastecimento["DATA_ABAST"])
            .Hora(abastecimento["HORA_ABASTEC"])
            .Quantidade(abastecimento["ENCERRANTE"].Float() - abastecimento["LITROS"].Float(), 15)
            .Quantidade(abastecimento["ENCERRANTE"], 15)
            .Texto(TextoDoStatus(status), 10);
        if (status == StatusAbastecimento::EmitidoCF) {
            c2.Texto(abastecimento["NUMSERIEECF"], 20)
                .Data(abastecimento["DATA_EMISSAO"])
                .Hora(abastecimento["HORA_EMISSAO"])
                .Numero(abastecimento["COO_CUPOM"], 9);
        } else {
            // 34 blanks and 9 zeros hold the 43 positions of printer, date, time and COO, so that
            // the note number and the litres stay in place.
            c2.Brancos(20 + 8 + 6).Zeros(9);
        }
        // The note number is stored as text: 1.234 becomes 1234, and a text without digits becomes
        // 0.
        c2.Numero(SomenteNumeros(abastecimento["NOTAFISCAL_NUM"].Text()).toLongLong(), 6)
            .Quantidade(abastecimento["LITROS"], 10);
    }
}

void CriaRegistroS2(Geracao& geracao)
{
    // The result is kept because it is read twice: all S2 records are written before the first S3.
    const Query mesas = geracao.NoPeriodo(sqlMesasAbertas);
    for (const Row& mesa : mesas) {
        RegistroPaf& s2 = RegistroDaMesa(geracao, "S2", mesa).Quantia(mesa["VALOR"], 13);
        // The printer is asked for its serial number only when the table has a COO; otherwise 29
        // blanks fill both fields.
        if (mesa["COO"].Int() > 0)
            s2.Numero(mesa["COO"], 9).Texto(geracao.PAFECF.Impressora().NumSerie(), 20);
        else
            s2.Brancos(9 + 20);
    }
    for (const Row& mesa : mesas) {
        for (const Row& item : geracao.ctx.db.Select(sqlItensDaMesa, {{"mesa", mesa["ID"]}})) {
            RegistroDaMesa(geracao, "S3", mesa)
                .Texto(item["EAN13"], 14)
                .Texto(item["DESCRICAO"], 100)
                .Quantidade(item["QUANT"], 7)
                .Texto(item["UNIDADE"], 3)
                .Quantia(item["PRECO_UNIT"], 8)
                .ComoEsta("32"); // the decimals of the quantity and of the unit value
        }
    }
}

} // namespace velvora::fiscal::registros
