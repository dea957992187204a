// The identification of the CT-e with its payer, and the complementary data.
#include "dfe/chave.h"
#include "dfe/cte/leiaute/leiaute_cte.h"
#include "dfe/erro.h"

namespace velvora::cte {
namespace {

constexpr const char* kMunicipioDoCTe = "Código do Município onde o CT-e está sendo emitido";

// The numeric code is always written with eight digits: 123 becomes 00000123, and a negative value
// becomes 00000000 through the max.
void DescreverCodigoNumerico(const LeiauteCTe& xml, int& cCT)
{
    xml.Campo(tcStr, "#006", "cCT", 8, 8, Obrigatorio, EscritoComo(cCT, IntToStrZero(std::max(cCT, 0), 8)),
              "Número da Nota Fiscal Eletrônica");
    // A zero that was read is stored as kCodigoZero, because a plain zero asks the key's builder
    // to draw a new code and a later writing would then change the key.
    if (xml.Lendo() && cCT == 0)
        cCT = kCodigoZero;
}

/// The tags of a place of the journey: its town's code and name and its state.
struct TagsDoLugar {
    // Views that own nothing, so the tags must outlive them, as string literals do.
    QByteArrayView codigo, nome, estado;
};

constexpr TagsDoLugar kEnvio{"cMunEnv", "xMunEnv", "UFEnv"}, kInicio{"cMunIni", "xMunIni", "UFIni"},
    kFim{"cMunFim", "xMunFim", "UFFim"};

/// Where the service is issued, starts and ends. The CT-e OS may leave out any of where it starts and ends, and
/// keeps a town's code that it had, zeros and all.
void DescreverLugar(const LeiauteCTe& xml, int primeiro, const TagsDoLugar& tags, int& cMun, QString& xMun, QString& uf)
{
    // The three fields take consecutive numbers from the first: 22 gives the code #022, the name
    // #023 and the state #024.
    const auto [codigo, nome, estado] = tags;
    xml.Campo(tcInt, IdDoCampo(primeiro), codigo, 7, 7, Obrigatorio, cMun, kMunicipioDoCTe).Exigir(ValidarMunicipio);
    xml.Texto(IdDoCampo(primeiro + 1), nome, 2, 60, Obrigatorio, xMun, "Nome do Município");
    xml.UF(IdDoCampo(primeiro + 2), estado, uf);
}

void DescreverLugar(const LeiauteCTe& xml, int primeiro, const TagsDoLugar& tags, NumeroOpcional<int>& cMun,
                    QString& xMun, QString& uf, bool opcional)
{
    // A mandatory place goes to the strict overload, which works on the bare number and demands
    // all three fields.
    if (!opcional) {
        DescreverLugar(xml, primeiro, tags, cMun.valor, xMun, uf);
        return;
    }
    const auto [codigo, nome, estado] = tags;
    xml.Numero(tcInt, IdDoCampo(primeiro), codigo, 7, 7, cMun, kMunicipioDoCTe);
    // A zero code means that none was given and raises nothing. Any other code that fails the
    // check is still written and only adds an alert, unlike the strict overload, where the check
    // hangs on a mandatory field.
    if (xml.Escrevendo() && cMun.valor != 0 && !ValidarMunicipio(cMun.valor))
        xml.Gerador().wAlerta({IdDoCampo(primeiro), codigo, kMunicipioDoCTe}, alerta::kInvalido);
    xml.Texto(IdDoCampo(primeiro + 1), nome, 2, 60, Opcional, xMun, "Nome do Município");
    // The state's field is mandatory wherever it is described, so an empty one has to be held back
    // here to be optional.
    xml.Se(Algum({uf})).UF(IdDoCampo(primeiro + 2), estado, uf);
}

/// Read, a model that the document gives must be that of the document's element (CTe or CTeOS), which the reader
/// sets before: the layout that reads the rest is chosen by it, so one out of its table is refused at its own element.
void DescreverModelo(const LeiauteCTe& xml, int& modelo)
{
    // Taken before the field is described, since reading overwrites the model in place and the
    // comparison below needs the value set from the element.
    const int doElemento = modelo;
    xml.Campo(tcInt, "#010", "mod", 2, 2, Obrigatorio, modelo, "Modelo");
    if (!xml.Lendo() || modelo == doElemento)
        return;
    // Only a mod with content is refused: one that is absent or empty passes this point. A CTeOS
    // element whose mod says 57 throws, and the error carries the place in the text where mod
    // stands.
    if (const Trecho mod = xml.GrupoLido().Elemento("mod"); mod && !mod.Interior().Vazio())
        throw EVEVaDFeErro(CodigoForaDaTabela(mod, "mod", mod.Interior().Texto()));
}

void DescreverTomador(const LeiauteCTe& xml, TIde& ide)
{
    // The group's name is a parameter because layouts differ in it. The result tells whether the
    // group was there, which the reading below uses to try the second name.
    const auto toma3 = [&](QByteArrayView tag) {
        return xml.Grupo(tag, "#035", [&] { xml.Codigo("#036", "toma", ide.toma03.Toma, "Tomador do Serviço"); });
    };
    // Only one of the two stands in a document: a payer of its own rules out the parties' code.
    const bool temToma4 = Algum({ide.toma4.IE, ide.toma4.xNome});
    // Reading accepts either name whatever the version says, toma3 first. Writing picks one by the
    // version, 3.00 and later taking toma3 and earlier ones toma03, and writes neither for a CT-e
    // OS or when toma4 has content.
    if (xml.Lendo()) {
        if (!toma3("toma3"))
            toma3("toma03");
    } else if (xml.EhCTe() && !temToma4) {
        toma3(xml.Versao() >= 3 ? "toma3" : "toma03");
    }
    // The payer's state registration or name is enough to bring in toma4; its other fields alone
    // are not, and the parties' code is then written instead.
    xml.SoCTe().Se(temToma4).Grupo("toma4", "#037", [&] { DescreverToma4(xml, ide.toma4); });
}

} // namespace

/// An indicator that is written only when it says yes; an absent one says no.
void DescreverIndicador(const LeiauteCTe& xml, TextoFixo id, QByteArrayView tag, TIndicador& indicador,
                        TextoFixo rotulo)
{
    xml.Se(indicador == tiSim).Codigo(id, tag, indicador, rotulo);
    // Without this step, the value that the model held before the reading would stand for the
    // missing tag. An empty tag counts as missing too.
    if (xml.Lendo() && xml.GrupoLido().Campo(std::string_view(tag.data(), size_t(tag.size()))).Vazio())
        indicador = tiNao;
}

// One description serves both reading and writing, so a field added here takes effect in both
// directions, and the order of the calls is the order of the tags in the XML. Fields that only
// some layouts or only the CT-e have go through a narrowed copy of the layout, such as doCTe.
void DescreverIde(const LeiauteCTe& xml, TIde& ide)
{
    const bool desde300 = xml.Versao() >= 3;
    const LeiauteCTe doCTe = xml.SoCTe();

    xml.Campo(tcInt, "#005", "cUF", 2, 2, Obrigatorio, ide.cUF, "Código do UF (Unidade da Federação)")
        .Exigir(ValidarCodigoUF);
    DescreverCodigoNumerico(xml, ide.cCT);
    xml.Campo(tcInt, "#007", "CFOP", 4, 4, Obrigatorio, ide.CFOP, "CFOP");
    xml.Texto("#008", "natOp", 1, 60, Obrigatorio, ide.natOp, "Descrição da Natureza da Operação");
    xml.Em200().Codigo("#009", "forPag", ide.forPag, "Indicador da forma de pagamento");
    DescreverModelo(xml, ide.modelo);
    xml.Campo(tcInt, "#011", "serie", 1, 3, Obrigatorio, ide.serie, "Série do Documento Fiscal");
    xml.Campo(tcInt, "#012", "nCT", 1, 9, Obrigatorio, ide.nCT, "Número do Documento Fiscal");
    xml.Momento("#013", "dhEmi", ide.dhEmi, "Data de emissão");
    xml.Codigo("#014", "tpImp", ide.tpImp, "Formato de Impressão do Documento Auxiliar");
    xml.Codigo("#015", "tpEmis", ide.tpEmis, "Forma de Emissão do DF-e");
    xml.Campo(tcInt, "#016", "cDV", 1, 1, Obrigatorio, ide.cDV, "Digito Verificador");
    xml.Codigo("#017", "tpAmb", ide.tpAmb, "Identificação do Ambiente");
    xml.Codigo("#018", "tpCTe", ide.tpCTe, "Tipo do Conhecimento");
    xml.Codigo("#019", "procEmi", ide.procEmi, "Processo de emissão do DF-e");
    xml.Texto("#020", "verProc", 1, 20, Obrigatorio, ide.verProc, "Versão do Processo de emissão do DF-e");
    DescreverIndicador(doCTe.Desde300(), "#020", "indGlobalizado", ide.indGlobalizado, "Indicador de CT-e Globalizado");
    // An empty reference is fine, being optional. One with content is judged by its digits alone,
    // so spaces or punctuation among the 44 digits do not spoil the check.
    xml.AntesDe300()
        .Campo(tcStr, "#021", "refCTE", 44, 44, Opcional, Digitos(ide.refCTe), "Chave de acesso do CT-e referenciado")
        .Exigir(ide.refCTe.isEmpty() || ValidarChave(SomenteNumeros(ide.refCTe)));
    DescreverLugar(xml, 22, kEnvio, ide.cMunEnv, ide.xMunEnv, ide.UFEnv);
    xml.Codigo("#025", "modal", ide.modal, "Tipo de Modal", 2);
    xml.Codigo("#026", "tpServ", ide.tpServ, "Tipo do Serviço");
    // The tag stands in two places: a CT-e OS has it here, before the start of the journey, and a
    // CT-e has it after xDetRetira. Reading handles both at this one point, which is why the
    // second call is for writing only.
    if (xml.Lendo() || (desde300 && xml.EhCTeOS()))
        xml.Desde300().Codigo("#035", "indIEToma", ide.indIEToma, "Indicador de I.E. do tomador");
    // The last argument makes the place optional for a CT-e OS; for a CT-e the same call demands
    // the code, the name and the state.
    DescreverLugar(xml, 27, kInicio, ide.cMunIni, ide.xMunIni, ide.UFIni, xml.EhCTeOS());
    DescreverLugar(xml, 30, kFim, ide.cMunFim, ide.xMunFim, ide.UFFim, xml.EhCTeOS());
    doCTe.Codigo("#033", "retira", ide.retira, "Recebedor retira na Filial?");
    doCTe.Texto("#034", "xDetRetira", 1, 160, Opcional, ide.xDetRetira, "Detalhes da Retirada");
    if (desde300 && xml.Escrevendo())
        doCTe.Codigo("#035", "indIEToma", ide.indIEToma, "Indicador de I.E. do tomador");
    DescreverTomador(xml, ide);

    // Since when and why a contingency was entered go together, when the document has either: the schemas make the
    // pair optional under every form of issue.
    const LeiauteCTe emContingencia = xml.Se(ide.dhCont.isValid() || Algum({ide.xJust}));
    emContingencia.Momento("#057", "dhCont", ide.dhCont, "Data e Hora de entrada em contingencia");
    // Both fields are mandatory within the pair, so a date with no reason brings in an empty
    // xJust, and a reason with no date an empty dhCont, instead of dropping the half that was
    // given.
    emContingencia.Texto("#058", "xJust", 15, 256, Obrigatorio, ide.xJust, "Justificativa de entrada em contingencia");
    // The states that a CT-e OS's journey crosses, which the model does not keep.
    if (xml.EhCTeOS())
        xml.Conhecer("infPercurso");
}

void DescreverCompl(const LeiauteCTe& xml, TCompl& compl_)
{
    const LeiauteCTe doCTe = xml.SoCTe();
    xml.Texto("#060", "xCaracAd", 1, 15, Opcional, compl_.xCaracAd, "Caracteristica adicional do transporte");
    xml.Texto("#061", "xCaracSer", 1, 30, Opcional, compl_.xCaracSer, "Caracteristica adicional do serviço");
    xml.Texto("#062", "xEmi", 1, 20, Opcional, compl_.xEmi, "Funcionário emissor do CTe");

    TFluxo& fluxo = compl_.fluxo;
    // One name, the route or a single passage is enough for the group to be written; with none of
    // them there is nothing to put in it.
    const bool temFluxo = Algum({fluxo.xOrig, fluxo.xDest, fluxo.xRota}) || !fluxo.pass.empty();
    // Layout 3.00 takes names of the origin and destination as long as 60.
    const int lugar = xml.Versao() >= 3 ? 60 : 15;
    xml.GrupoOpcional(
        "fluxo", "#063", fluxo.lido,
        [&] {
            xml.Texto("#064", "xOrig", 1, lugar, Opcional, fluxo.xOrig, "Sigla ou código interno de Origem");
            xml.Lista("pass", "#065", fluxo.pass, [&](TPass& passagem) {
                xml.Texto("#066", "xPass", 1, 15, Opcional, passagem.xPass, "Sigla ou código interno da Passagem");
            });
            // The limit is checked on the whole list after it was described, so 990 passages pass
            // and 991 raise an alert without any being cut.
            xml.Maximo("#065", "pass", fluxo.pass.size(), 990, "Passagens");
            xml.Texto("#067", "xDest", 1, lugar, Opcional, fluxo.xDest, "Sigla ou código interno do Destino");
            xml.Texto("#068", "xRota", 1, 10, Opcional, fluxo.xRota, "Código da Rota de Entrega");
        },
        temFluxo);

    TEntrega& entrega = compl_.Entrega;
    // Both the date type and the time type must be given. With only one of them the whole group is
    // left out when writing, and the one given is lost from the XML.
    const bool temEntrega = entrega.TipoData != tdNaoInformado && entrega.TipoHora != thNaoInformado;
    const bool achada = doCTe.Se(temEntrega).Grupo("Entrega", "#069", [&] {
        constexpr const char* kTipoDeData = "Tipo de data/período programado para entrega";
        constexpr const char* kTipoDeHora = "Tipo de hora para entrega";
        // Copies, because reading changes both types inside the groups below; the conditions that
        // follow must all see the values from before.
        const auto data = entrega.TipoData;
        const auto hora = entrega.TipoHora;
        xml.Se(data == tdSemData).Grupo("semData", "#070", [&] {
            xml.Codigo("#071", "tpPer", entrega.semData.tpPer, kTipoDeData);
            // The model keeps the type twice, in the group and in TipoData, which picks the group.
            // Reading fills the second from the first so that a later writing picks the same group
            // again.
            if (xml.Lendo())
                entrega.TipoData = entrega.semData.tpPer;
        });
        // Three types share this group because each needs just one date, and tpPer tells them
        // apart. The tpPer written is the one in comData, not TipoData, so whoever fills the model
        // has to set both alike.
        xml.Se(data == tdNaData || data == tdAteData || data == tdApartirData).Grupo("comData", "#072", [&] {
            xml.Codigo("#073", "tpPer", entrega.comData.tpPer, kTipoDeData);
            xml.Data("#074", "dProg", Obrigatorio, entrega.comData.dProg, "Data programada");
            if (xml.Lendo())
                entrega.TipoData = entrega.comData.tpPer;
        });
        // The period is the one date type with two dates, hence a group of its own.
        xml.Se(data == tdNoPeriodo).Grupo("noPeriodo", "#075", [&] {
            xml.Codigo("#076", "tpPer", entrega.noPeriodo.tpPer, kTipoDeData);
            xml.Data("#077", "dIni", Obrigatorio, entrega.noPeriodo.dIni, "Data inicial");
            xml.Data("#078", "dFim", Obrigatorio, entrega.noPeriodo.dFim, "Data final");
            if (xml.Lendo())
                entrega.TipoData = entrega.noPeriodo.tpPer;
        });
        xml.Se(hora == thSemHorario).Grupo("semHora", "#079", [&] {
            xml.Codigo("#080", "tpHor", entrega.semHora.tpHor, kTipoDeHora);
            if (xml.Lendo())
                entrega.TipoHora = entrega.semHora.tpHor;
        });
        // The times follow the same pattern as the dates: one hour for three types, told apart by
        // tpHor, and two hours for the interval further down.
        xml.Se(hora == thNoHorario || hora == thAteHorario || hora == thApartirHorario).Grupo("comHora", "#081", [&] {
            xml.Codigo("#082", "tpHor", entrega.comHora.tpHor, kTipoDeHora);
            xml.Hora("#083", "hProg", entrega.comHora.hProg, "Hora programada");
            if (xml.Lendo())
                entrega.TipoHora = entrega.comHora.tpHor;
        });
        xml.Se(hora == thNoIntervalo).Grupo("noInter", "#084", [&] {
            xml.Codigo("#085", "tpHor", entrega.noInter.tpHor, kTipoDeHora);
            xml.Hora("#086", "hIni", entrega.noInter.hIni, "Hora inicial");
            xml.Hora("#087", "hFim", entrega.noInter.hFim, "Hora final");
            if (xml.Lendo())
                entrega.TipoHora = entrega.noInter.tpHor;
        });
    });
    // A document without Entrega resets both types, or those left from before would make the next
    // writing add a delivery that the document never had.
    if (xml.Lendo() && !achada)
        std::tie(entrega.TipoData, entrega.TipoHora) = std::pair(tdNaoInformado, thNaoInformado);

    doCTe.Texto("#088", "origCalc", 2, 40, Opcional, compl_.origCalc,
                "Município origem para efeito de cálculo do frete");
    doCTe.Texto("#089", "destCalc", 2, 40, Opcional, compl_.destCalc,
                "Município destino para efeito de cálculo do frete");
    xml.Texto("#090", "xObs", 1, 2000, Opcional, compl_.xObs, "Observações Gerais");

    constexpr const char* kDoContribuinte = "Observações de interesse do contribuite";
    constexpr const char* kDoFisco = "Observações de interesse do fisco";
    // The attribute is described before the text because it belongs to the entry's opening tag.
    xml.Lista("ObsCont", "#092", compl_.ObsCont, [&](TObs& obs) {
        xml.Atributo("xCampo", obs.xCampo);
        xml.Texto("#093", "xTexto", 1, 160, Obrigatorio, obs.xTexto, kDoContribuinte);
    });
    xml.Maximo("#091", "ObsCont", compl_.ObsCont.size(), 10, kDoContribuinte);
    xml.Lista("ObsFisco", "#095", compl_.ObsFisco, [&](TObs& obs) {
        xml.Atributo("xCampo", obs.xCampo);
        xml.Texto("#096", "xTexto", 1, 60, Obrigatorio, obs.xTexto, kDoFisco);
    });
    // As with ObsCont, ten entries pass and an eleventh raises an alert.
    xml.Maximo("#094", "ObsFisco", compl_.ObsFisco.size(), 10, kDoFisco);
}

} // namespace velvora::cte
