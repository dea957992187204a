// Block 1: a fuel station's movement by day, tank and nozzle, and its pumps.
#include "fiscal/efd/icms_ipi/sped_efd.h"

#include "store/posto/movimento_de_combustivel.h"

namespace velvora::fiscal::icms_ipi {
namespace {

/// 1300 and 1310 have the same eight volumes.
template <typename Registro>
void PreencheVolumes(Registro& registro, const posto::Volumes& volumes)
{
    registro.ESTQ_ABERT = volumes.EST_ABERTURA;
    registro.VOL_ENTR = volumes.VOL_ENTRADA;
    registro.VOL_DISP = volumes.VOL_DISPONIVEL;
    registro.VOL_SAIDAS = volumes.VOL_SAIDA;
    registro.ESTQ_ESCR = volumes.EST_ESCRITURAL;
    registro.VAL_AJ_PERDA = volumes.VAL_AJUSTE_PERDA;
    registro.VAL_AJ_GANHO = volumes.VAL_AJUSTE_GANHO;
    registro.FECH_FISICO = volumes.FECH_FISICO;
}

void PreencheTanque(TRegistro1310& registro, const posto::MovimentoDoTanque& tanque)
{
    registro.NUM_TANQUE = QString::number(tanque.NUM_TANQUE);
    PreencheVolumes(registro, tanque);
    for (const posto::MovimentoDoBico& bico : tanque.bicos) {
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

void TSPED_EFD::DadosBloco_1()
{
    efd_.Bloco_1.New<TRegistro1001>().IND_MOV = TVEVaIndMov::imComDados;
    const auto movimento = posto::RetornaMovCombustivel(escrituracao_.db, periodo_, escrituracao_.opcoes.empresa);

    auto& indicadores = efd_.Bloco_1.New<TRegistro1010>();
    indicadores.IND_EXP = indicadores.IND_CCRF = indicadores.IND_USINA = indicadores.IND_VA = "N";
    indicadores.IND_EE = indicadores.IND_CART = indicadores.IND_FORM = indicadores.IND_AER = "N";
    indicadores.IND_COMB = movimento.empty() ? "N" : "S";
    if (movimento.empty())
        return;

    for (const posto::MovimentoDoCombustivel& dia : movimento) {
        auto& registro = efd_.Bloco_1.New<TRegistro1300>();
        registro.COD_ITEM = cadastros_.DeclaraItem(escrituracao_.movimento.ProdutoDe(dia.ID_PRODUTO));
        registro.DT_FECH = dia.DATA_EMISSAO;
        PreencheVolumes(registro, dia);
        for (const posto::MovimentoDoTanque& tanque : dia.tanques)
            PreencheTanque(registro.Registro1310.New(), tanque);
    }
    Bombas();
}

/// Those that sold fuel in the period.
void TSPED_EFD::Bombas()
{
    Connection& db = escrituracao_.db;
    const Query bombas =
        db.Select("select distinct b.id, b.serie, b.fabricante, b.modelo, b.tipo_medicao from pedido p "
                  "join pedido_itens i on i.idpedido = p.id + 0 join produtos pr on pr.id = i.idproduto + 0 "
                  "join bombas_abastec b on b.id = i.id_bomba where p.idempresa = :empresa and p.cancelado = 'N' "
                  "and p.confirmada = 'S' and i.cancelado = 'N' and pr.combustivel = 'S' and " +
                      NoPeriodo("p.data_entrega") + " order by b.id",
                  ParametrosDe(escrituracao_.opcoes.empresa, periodo_));

    for (const Row& linha : bombas) {
        auto& bomba = efd_.Bloco_1.New<TRegistro1350>();
        bomba.SERIE = linha["SERIE"].Text();
        bomba.FABRICANTE = linha["FABRICANTE"].Text();
        bomba.MODELO = linha["MODELO"].Text();
        bomba.TIPO_MEDICAO = DaLista(linha["TIPO_MEDICAO"].Int(), TVEVaMedicao::medDigital);

        const Params daBomba{{"bomba", linha["ID"]}};
        // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
        for (const Row& lacre :
             db.Select("select * from bombas_lacres where id_bomba = :bomba order by id + 0", daBomba)) {
            auto& registro = bomba.Registro1360.New();
            registro.NUM_LACRE = lacre["NUM_LACRE"].Text();
            registro.DT_APLICACAO = lacre["DATA_APLIC"].Date();
        }
        for (const Row& bico : db.Select("select b.bico_concentrador, t.id_produto, t.tanque_numero "
                                         "from bicos_abastec b join tanques_abastec t on t.id = b.id_tanque "
                                         "where b.id_bomba = :bomba order by b.id",
                                         daBomba)) {
            auto& registro = bomba.Registro1370.New();
            registro.NUM_BICO = bico["BICO_CONCENTRADOR"].Text();
            registro.NUM_TANQUE = bico["TANQUE_NUMERO"].Text();
            if (!bico["ID_PRODUTO"].IsNull())
                registro.COD_ITEM = cadastros_.DeclaraItem(escrituracao_.movimento.ProdutoDe(bico["ID_PRODUTO"].Int()));
        }
    }
}

} // namespace velvora::fiscal::icms_ipi
