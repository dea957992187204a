// Block 1: a fuel station's movement by day, tank and nozzle, and its pumps.
#include "fiscal/efd/icms_ipi/sped_efd.h"

#include "store/posto/movimento_de_combustivel.h"

namespace velvora::fiscal::icms_ipi {
namespace {

/// 1300 and 1310 have the same eight volumes.
template <typename Registro>
void PreencheVolumes(Registro& registro, const posto::Volumes& volumes)
{
    // The volumes are copied as the station's movement has them. Nothing is added up or checked
    // here, so a tank's and its fuel's figures agree only as far as the movement's do.
    registro.ESTQ_ABERT = volumes.EST_ABERTURA;
    registro.VOL_ENTR = volumes.VOL_ENTRADA;
    registro.VOL_DISP = volumes.VOL_DISPONIVEL;
    registro.VOL_SAIDAS = volumes.VOL_SAIDA;
    registro.ESTQ_ESCR = volumes.EST_ESCRITURAL;
    registro.VAL_AJ_PERDA = volumes.VAL_AJUSTE_PERDA;
    registro.VAL_AJ_GANHO = volumes.VAL_AJUSTE_GANHO;
    registro.FECH_FISICO = volumes.FECH_FISICO;
}

/// A nozzle's movement is written, every day of the book, for each nozzle whose totalizer moved in the period, as the
/// station's fuellings have it, whether or not they were sold on a document yet.
void PreencheTanque(TRegistro1310& registro, const posto::MovimentoDoTanque& tanque, const QSet<QString>& bicos)
{
    registro.NUM_TANQUE = QString::number(tanque.NUM_TANQUE);
    PreencheVolumes(registro, tanque);
    for (const posto::MovimentoDoBico& bico : tanque.bicos) {
        // The set covers the whole period, not this day: a nozzle that sold only on the 5th passes
        // this test on the 6th too.
        if (!bicos.contains(bico.NUM_BICO))
            continue;
        auto& linha = registro.Registro1320.New();
        linha.NUM_BICO = bico.NUM_BICO;
        linha.NR_INTERV = bico.NR_INTERV;
        linha.MOT_INTERV = bico.MOT_INTERV;
        linha.NOM_INTERV = bico.NOM_INTERV;
        linha.CNPJ_INTERV = bico.CNPJ_INTERV;
        linha.CPF_INTERV = bico.CPF_INTERV;
        linha.VAL_FECHA = bico.VAL_FECHA;
        linha.VAL_ABERT = bico.VAL_ABERT;
        linha.VOL_AFERI = bico.VOL_AFERI;
        linha.VOL_VENDAS = bico.VOL_VENDAS;
    }
}

} // namespace

/// The tanks keep no company: a fuel is the company's station's when the company has bought or sold it by the end of
/// the period. Another company of the same database, without fuel of its own, declares no fuel.
bool TSPED_EFD::CombustivelDaEmpresa(int produto) const
{
    // The limit is the day after the period, compared with "<", so that a date with a time still
    // counts: for a period ending on 31 January, a sale on the 31st at 18:00 comes before 1
    // February. There is no lower limit, so a purchase of years ago is enough.
    const Params parametros{
        {"produto", produto}, {"empresa", escrituracao_.opcoes.empresa}, {"depois", periodo_.fim.addDays(1)}};
    // Sales are searched only when no purchase is found. A row whose "cancelado" is null does not
    // count, as the comparison with 'N' is not true for it.
    return escrituracao_.db.Exists("select first 1 1 from compras_itens i join compras d on d.id = i.idcompra "
                                   "where i.idproduto = :produto and d.idempresa = :empresa and d.cancelado = 'N' "
                                   "and d.data_compra < :depois",
                                   parametros) ||
           escrituracao_.db.Exists("select first 1 1 from pedido_itens i join pedido d on d.id = i.idpedido "
                                   "where i.idproduto = :produto and d.idempresa = :empresa and d.cancelado = 'N' "
                                   "and i.cancelado = 'N' and d.data_entrega < :depois",
                                   parametros);
}

// The movement is filtered before anything depends on it: the indicator in 1010, the days in 1300,
// the set of nozzles and, through that set, the pumps in 1350 all speak of the company's own fuels
// only.
void TSPED_EFD::DadosBloco_1()
{
    // The block is never empty, as 1010 is written even when there is no fuel to declare.
    efd_.Bloco_1.New<TRegistro1001>().IND_MOV = TVEVaIndMov::imComDados;
    auto movimento = posto::RetornaMovCombustivel(escrituracao_.db, periodo_, escrituracao_.opcoes.empresa);
    // Remembers the answer for each fuel, because the same fuel comes back day after day. Three
    // fuels over 31 days make 93 rows but only three calls to CombustivelDaEmpresa, each of up to
    // two queries. A "no" is remembered as well as a "yes".
    QHash<int, bool> daEmpresa;
    std::erase_if(movimento, [&](const posto::MovimentoDoCombustivel& dia) {
        const auto conhecido = daEmpresa.constFind(dia.ID_PRODUTO);
        const bool sua = conhecido != daEmpresa.cend()
                             ? *conhecido
                             : *daEmpresa.insert(dia.ID_PRODUTO, CombustivelDaEmpresa(dia.ID_PRODUTO));
        return !sua;
    });

    auto& indicadores = efd_.Bloco_1.New<TRegistro1010>();
    indicadores.IND_EXP = indicadores.IND_CCRF = indicadores.IND_USINA = indicadores.IND_VA = "N";
    indicadores.IND_EE = indicadores.IND_CART = indicadores.IND_FORM = indicadores.IND_AER = "N";
    // This looks at what the filter left: a database whose only fuel belongs to another company
    // gives "N", and the block ends with 1001 and 1010.
    indicadores.IND_COMB = movimento.empty() ? "N" : "S";
    if (movimento.empty())
        return;

    // Has to be gathered over all the days before the first is written, since a nozzle that moves
    // late in the period is also listed on the earlier days.
    const QSet<QString> bicos = BicosQueMoveram(movimento);
    for (const posto::MovimentoDoCombustivel& dia : movimento) {
        auto& registro = efd_.Bloco_1.New<TRegistro1300>();
        registro.COD_ITEM = cadastros_.DeclaraItem(escrituracao_.movimento.ProdutoDe(dia.ID_PRODUTO));
        registro.DT_FECH = dia.DATA_EMISSAO;
        PreencheVolumes(registro, dia);
        for (const posto::MovimentoDoTanque& tanque : dia.tanques)
            PreencheTanque(registro.Registro1310.New(), tanque, bicos);
    }
    // The same set chooses the pumps, so a pump gets its 1350 only when at least one of its
    // nozzles moved.
    Bombas(BombasDos(bicos));
}

QSet<QString> TSPED_EFD::BicosQueMoveram(const std::vector<posto::MovimentoDoCombustivel>& movimento)
{
    QSet<QString> bicos;
    for (const posto::MovimentoDoCombustivel& dia : movimento) {
        for (const posto::MovimentoDoTanque& tanque : dia.tanques) {
            for (const posto::MovimentoDoBico& bico : tanque.bicos) {
                // One sign on one day is enough. A nozzle with no sales and no test volume still
                // counts when its totalizer goes from 1000 to 1005, and so does one whose only
                // volume is a test.
                if (bico.VOL_VENDAS != 0 || bico.VOL_AFERI != 0 || bico.VAL_FECHA != bico.VAL_ABERT)
                    bicos.insert(bico.NUM_BICO);
            }
        }
    }
    return bicos;
}

/// The pumps of those nozzles, in the order of their register.
std::vector<Row> TSPED_EFD::BombasDos(const QSet<QString>& bicos) const
{
    std::vector<Row> bombas;
    // The join gives one row for each nozzle, and the order by the pump's id keeps a pump's rows
    // together. The loop below relies on that order to drop repeated pumps.
    const Query todas = escrituracao_.db.Select(
        "select b.id, b.serie, b.fabricante, b.modelo, b.tipo_medicao, n.bico_concentrador from bombas_abastec b "
        "join bicos_abastec n on n.id_bomba = b.id order by b.id");
    for (const Row& bomba : todas) {
        // Comparing with the last pump kept is enough to avoid duplicates: if pump 1 has two
        // moving nozzles and pump 2 has one, three rows give two pumps. The test for an empty list
        // must stay first, as back() needs an element.
        if (bicos.contains(bomba["BICO_CONCENTRADOR"].Text()) &&
            (bombas.empty() || bombas.back()["ID"].Int() != bomba["ID"].Int()))
            bombas.push_back(bomba);
    }
    return bombas;
}

Query TSPED_EFD::BicosDa(const Row& bomba) const
{
    // Brings all the pump's nozzles, whether or not they moved, but the inner join leaves out a
    // nozzle that has no tank.
    return escrituracao_.db.Select("select b.bico_concentrador, t.id_produto, t.tanque_numero "
                                   "from bicos_abastec b join tanques_abastec t on t.id = b.id_tanque "
                                   "where b.id_bomba = :bomba order by b.id",
                                   {{"bomba", bomba["ID"]}});
}

// Each pump is written whole before the next: its 1350, then its seals in 1360, then its nozzles
// in 1370. The nozzles are not filtered by movement here, so an idle one on a listed pump appears
// too.
void TSPED_EFD::Bombas(const std::vector<Row>& bombas)
{
    Connection& db = escrituracao_.db;
    for (const Row& linha : bombas) {
        auto& bomba = efd_.Bloco_1.New<TRegistro1350>();
        bomba.SERIE = linha["SERIE"].Text();
        bomba.FABRICANTE = linha["FABRICANTE"].Text();
        bomba.MODELO = linha["MODELO"].Text();
        bomba.TIPO_MEDICAO = DaLista(linha["TIPO_MEDICAO"].Int(), TVEVaMedicao::medDigital);

        // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
        for (const Row& lacre : db.Select("select * from bombas_lacres where id_bomba = :bomba order by id + 0",
                                          {{"bomba", linha["ID"]}})) {
            auto& registro = bomba.Registro1360.New();
            registro.NUM_LACRE = lacre["NUM_LACRE"].Text();
            registro.DT_APLICACAO = lacre["DATA_APLIC"].Date();
        }
        for (const Row& bico : BicosDa(linha)) {
            auto& registro = bomba.Registro1370.New();
            registro.NUM_BICO = bico["BICO_CONCENTRADOR"].Text();
            registro.NUM_TANQUE = bico["TANQUE_NUMERO"].Text();
            // A tank without a product leaves the nozzle's COD_ITEM unset, and no item is declared
            // for it.
            if (!bico["ID_PRODUTO"].IsNull())
                registro.COD_ITEM = cadastros_.DeclaraItem(escrituracao_.movimento.ProdutoDe(bico["ID_PRODUTO"].Int()));
        }
    }
}

} // namespace velvora::fiscal::icms_ipi
