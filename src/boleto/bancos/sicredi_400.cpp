// Sicredi's CNAB 400: a detail for each title, its informative and guarantor records, and the return.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/sicredi.h"
#include "boleto/boleto.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// The detail sends a type that is not listed as "01", the fallback it hands to CodigoDe.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {toRemessaCancelarInstrucaoProtesto, "19"},
    {toRemessaOutrasOcorrencias, "31"},
};

// The species letters, which a return gives back.
constexpr Especie especies[] = {
    {u"DMI", "A"}, {u"DR", "B"}, {u"NP", "C"}, {u"NR", "D"},  {u"NS", "E"},
    {u"RC", "G"},  {u"LC", "H"}, {u"ND", "I"}, {u"DSI", "J"}, {u"OS", "K"},
};

// Compared only with the occurrence number of a return. The "19" in the table of commands above
// belongs to the remittance and is independent of it.
constexpr int confirmacaoDeProtesto = 19;

// Kind "A" of collection, the simple one, unless the modality names another.
bool CobrancaSimples(const TVEVaCedente& cedente)
{
    // An empty modality or one that is no number is simple, and so are "1" and "01". Any other
    // number chooses the second layout of the detail.
    const std::optional<qint64> modalidade = LerInteiro(cedente.Modalidade.trimmed());
    return !modalidade || *modalidade == 1;
}

QString Juntos(const QStringList& partes)
{
    // join() keeps the place of an empty part, so a missing number still leaves its comma between
    // street and district.
    return TextoLimpo(partes.join(','));
}

// The instalment and their total, two digits each, for a booklet; blanks for any other title.
QString Parcelas(const TVEVaTitulo& titulo)
{
    // Besides a title that is no booklet, an instalment below 1 leaves the columns blank.
    if (titulo.TipoImpressao != tipCarne || titulo.Parcela() < 1)
        return {};
    // Instalment 3 of 12 gives "0312", the four columns 75 to 78.
    return ZerosEsquerda(titulo.Parcela(), 2) + ZerosEsquerda(titulo.TotalParcelas(), 2);
}

QString Protesto(const TVEVaTitulo& titulo)
{
    // Protest needs at least three days after the due date. Due on the 10th, a protest on the 12th
    // gives "0000" and one on the 13th gives "0603".
    if (!titulo.DataProtesto.isValid() || titulo.DataProtesto < titulo.Vencimento.addDays(3))
        return QStringLiteral("0000");
    const qint64 dias = titulo.Vencimento.daysTo(titulo.DataProtesto);
    // A third digit would push the text beyond its four columns, so the title is refused and the
    // days are not cut.
    if (dias > 99)
        throw ErroDeCampo(QString("O protesto de %1 dias não cabe nos dois dígitos do Sicredi.").arg(dias));
    return "06" + ZerosEsquerda(dias, 2);
}

bool TemAvalista(const TVEVaSacadoAvalista& avalista)
{
    // All six must be filled, as one blank field drops the whole guarantor record. Number,
    // district and complement are written there too but are not required.
    for (const QString* campo : {&avalista.NomeAvalista, &avalista.CNPJCPF, &avalista.Logradouro, &avalista.CEP,
                                 &avalista.UF, &avalista.Cidade}) {
        if (campo->trimmed().isEmpty())
            return false;
    }
    return true;
}

QDate DataAnoMesDia(const LinhaDeRetorno& linha, int de)
{
    // Eight columns from the given one, with the year in four digits, so these dates need no
    // century added.
    return LerData(linha.Texto(de, de + 7), u"yyyymmdd");
}

} // namespace

void TVEVaBancoSicredi::GerarRegistroHeader400(Remessa& remessa) const
{
    Registro registro(400);
    // Built from an empty record, with each column set here. "2.00" fills 391 to 394, the last
    // ones before the record's sequence number.
    registro.Literal(1, "01REMESSA01")
        .Texto(12, 26, "COBRANCA")
        .ComZeros(27, 31, Cedente().CodigoCedente)
        .Digitos(32, 45, Cedente().DigitosDoCNPJCPF())
        .Literal(77, NumeroDosArquivosComTresDigitos())
        .Texto(80, 94, NomeDosArquivos())
        .AnoMesDia(95, 102, remessa.GeradaEm.date())
        .Numero(111, 117, remessa.Numero, "número da remessa")
        .Literal(391, "2.00");
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

// The title is left as it is: the species letter and an interest code that the bank does not know, written as
// "A", go into the record alone.
void TVEVaBancoSicredi::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    const TVEVaSacadoAvalista& avalista = sacado.SacadoAvalista;
    // Chooses between two layouts that share columns, so it also decides how the informative
    // records identify the title.
    const bool simples = CobrancaSimples(cedente);
    // The bank prints unless the issuer does and the title's own setting does not name the bank.
    // It is written twice for a simple collection, in 72 and 74, and both must say the same.
    const bool bancoEmite = cedente.ResponEmissao != tbCliEmite || titulo.CarteiraEnvio == tceBanco;
    const QString mora = titulo.CodigoMora().trimmed();
    // Worked out once and used by the detail, the informative and the guarantor record, which must
    // all name the same title.
    const QString numero = NossoNumeroCompleto(titulo);

    Registro detalhe(400);
    // These columns are the same in both layouts. The payer's kind comes from counting the digits
    // of the tax number and not from the title's Pessoa: eleven digits give "1", fourteen give
    // "2", and an empty number gives "1". The nosso número has to fill its nine columns exactly.
    detalhe.Literal(1, simples ? "1AA" : "1C")
        .Literal(4, titulo.TipoImpressao == tipCarne ? "B" : "A")
        .Literal(17, "AA")
        .Literal(19, mora == "A" || mora == "B" ? mora : "A")
        .Exato(48, 56, numero, "nosso número")
        .Literal(72, bancoEmite ? "S" : "N")
        .Texto(75, 78, Parcelas(titulo))
        .Valor(83, 92, titulo.ValorDescontoAntDia, "desconto por dia de antecipação")
        .Valor(93, 96, titulo.PercentualMulta, "multa")
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(149, CodigoDe(especies, titulo.Especie().trimmed(), "A"))
        .Data(151, 156, titulo.DataDocumento)
        .Valor(161, 173, titulo.ValorMoraJuros, "juros de mora")
        .DataOuZeros(174, 179, DesdeDoisMil(titulo.DataDesconto))
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Literal(219, std::ranges::count_if(sacado.CNPJCPF, EhDigito) < 12 ? "1" : "2")
        .Digitos(221, 234, sacado.CNPJCPF)
        .Texto(235, 274, TextoLimpo(sacado.NomeSacado))
        .Literal(315, "00000000000")
        .Digitos(327, 334, sacado.CEP, Lado::Direita, ' ');
    if (simples) {
        // This layout has no columns of its own for city and state, so they go into the address.
        // It alone carries the rebate, the protest and the guarantor's name and tax number, which
        // are written even when the guarantor is too incomplete for a record of his own.
        detalhe.AnoMesDia(63, 70, remessa.GeradaEm.date())
            .Literal(74, bancoEmite ? "A" : "B")
            .Literal(150, titulo.Aceite == atSim ? "S" : "N")
            .Literal(157, Protesto(titulo))
            .Zeros(193, 205)
            .Valor(206, 218, titulo.ValorAbatimento, "abatimento")
            .Literal(220, "0")
            .Texto(275, 314, Juntos({sacado.Logradouro, sacado.Numero, sacado.Bairro, sacado.Cidade, sacado.UF}))
            .Zeros(335, 339)
            .Digitos(340, 353, avalista.CNPJCPF, Lado::Direita, ' ')
            .Texto(354, 394, TextoLimpo(avalista.NomeAvalista));
    } else {
        // Here 193 to 218 are all zeros, so a rebate is not sent. City and state have their own
        // columns and are left out of the address.
        detalhe.Literal(58, "B")
            .Zeros(193, 218)
            .Texto(275, 314, Juntos({sacado.Logradouro, sacado.Numero, sacado.Bairro}))
            .Texto(335, 359, TextoLimpo(sacado.Cidade))
            .Texto(360, 361, sacado.UF)
            .Zeros(362, 366);
    }
    // The informative and guarantor records follow the detail of their title, so it is added
    // first.
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());

    // Four lines of the informative to a record, in two records at most.
    for (int primeira = 0; primeira < std::min<qsizetype>(titulo.Informativo.size(), 8); primeira += 4) {
        Registro informativo(400);
        informativo.Literal(1, "5E").ComZeros(3, 7, cedente.CodigoCedente);
        // A simple collection identifies the title by its document number, the other by its nosso
        // número.
        simples ? informativo.Texto(8, 17, titulo.NumeroDocumento) : informativo.ComZeros(8, 17, numero);
        // "C" marks only the first record of a collection that is not simple.
        informativo.Literal(19, primeira == 0 && !simples ? "C" : "A");
        for (int linha = 0; linha < 4; ++linha) {
            // Each line takes 82 columns, two for its number and eighty for the text, so they
            // start at 20, 102, 184 and 266 and the last ends at 347.
            const int de = 20 + linha * 82;
            // The number runs on over both records, from 01 to 08, and is written even for a line
            // that does not exist. value() gives an empty text past the end of the list.
            informativo.Literal(de, ZerosEsquerda(primeira + linha + 1, 2))
                .Texto(de + 2, de + 81, titulo.Informativo.value(primeira + linha));
        }
        remessa.AdicionarNumerado(informativo.EmMaiusculas());
    }

    if (TemAvalista(avalista)) {
        Registro registro(400);
        // The nine digits of the nosso número stand at the right of fifteen columns, unlike in the
        // detail, where the field is as wide as the number.
        registro.Literal(1, "6")
            .ADireita(2, 16, numero)
            .Texto(17, 26, titulo.NumeroDocumento)
            .Zeros(27, 31)
            .Digitos(32, 45, avalista.CNPJCPF)
            .Texto(46, 86, TextoLimpo(avalista.NomeAvalista))
            .Texto(87, 131, Juntos({avalista.Logradouro, avalista.Numero, avalista.Bairro, avalista.Complemento}))
            .Texto(132, 151, TextoLimpo(avalista.Cidade))
            .Digitos(152, 159, avalista.CEP, Lado::Direita, ' ')
            .Texto(160, 161, avalista.UF);
        remessa.AdicionarNumerado(registro.EmMaiusculas());
    }
}

void TVEVaBancoSicredi::GerarRegistroTrailler400(Remessa& remessa) const
{
    Registro registro(400);
    // "91" and the bank's three digits fill columns 1 to 5, right up to the issuer's code in 6.
    registro.Literal(1, "91" + NumeroDosArquivosComTresDigitos()).ComZeros(6, 10, Cedente().CodigoCedente);
    remessa.AdicionarNumerado(registro);
}

// Only a reading that copies the issuer changes it, and then only its code, tax number and kind.
void TVEVaBancoSicredi::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    // Comes first, so that no field is read from another bank's file.
    retorno.ExigirBanco();
    retorno.NumeroArquivo = int(cabecalho.Inteiro(111, 117));
    retorno.DataArquivo = DataAnoMesDia(cabecalho, 95);
    // Compared below as a number, so "00123" in the file matches "123" in the issuer.
    const QString codigo = cabecalho.Aparado(27, 31);
    if (retorno.CopiaCedente()) {
        QString inscricao = cabecalho.Aparado(32, 45);
        // Ten zeros in front are taken as no number at all, and the issuer's own stays.
        if (!inscricao.startsWith("0000000000")) {
            if (inscricao.startsWith("000"))
                inscricao = inscricao.mid(3);
            // The kind follows from the length that is left: "00012345678901" loses its three
            // zeros, has eleven digits and is a person's. Fourteen digits are a company's.
            retorno.CopiarInscricao(inscricao.size() == 11 ? pFisica : pJuridica, inscricao);
        }
        retorno.Cedente().CodigoCedente = codigo;
    } else if (LerInteiro(codigo) != LerInteiro(SomenteNumeros(Cedente().CodigoCedente))) {
        throw ErroDeBoleto("Agencia\\Conta do arquivo inválido");
    }
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(linha, titulo); });
}

void TVEVaBancoSicredi::LerDetalhe400(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    // Set first, as the next line reads the portfolio back to choose the layout.
    titulo.SetCarteira(linha.Texto(14, 14));
    // This choice decides the width of the number, whether due date, species and costs are read,
    // and how many reasons there are.
    const bool simples = titulo.Carteira() == "1" || titulo.Carteira() == "A";
    // The number comes back with its year, generation byte and digit: nine digits at most.
    const QString numero = SomenteNumeros(simples ? linha.Texto(48, 62) : linha.Texto(48, 56));
    // Measured on the digits alone, as blanks and signs have been dropped from the columns.
    if (numero.size() > 9)
        throw ErroDeBoleto("Tamanho Máximo do Nosso Número é: 9");
    titulo.SetNossoNumeroSemLimite(numero);
    if (simples) {
        titulo.Vencimento = linha.Data(147, 152);
        // The table is read backwards, so "A" gives "DMI". A blank becomes "OS", and a letter that
        // is not in the table leaves the species as it was.
        const QString especie = linha.Aparado(175, 175);
        if (especie.isEmpty())
            titulo.EspecieDoc = "OS";
        else if (const auto lida = ValorDe(especies, especie))
            titulo.EspecieDoc = lida->toString();
        titulo.ValorDespesaCobranca = linha.Valor(176, 188);
        titulo.ValorOutrasDespesas = linha.Valor(189, 201);
    }
    titulo.SeuNumero = titulo.NumeroDocumento = linha.Texto(117, 126);
    static constexpr CampoDeRetorno valores[] = {
        {153, 165, &TVEVaTitulo::ValorDocumento}, {228, 240, &TVEVaTitulo::ValorAbatimento},
        {241, 253, &TVEVaTitulo::ValorDesconto},  {254, 266, &TVEVaTitulo::ValorRecebido},
        {267, 279, &TVEVaTitulo::ValorMoraJuros}, {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
        {111, 116, &TVEVaTitulo::DataOcorrencia},
    };
    linha.Preencher(titulo, valores);
    // Zeros mean no credit yet, and the title's date is not touched.
    if (linha.Inteiro(329, 336) != 0)
        titulo.DataCredito = DataAnoMesDia(linha, 329);

    const int ocorrencia = int(linha.Inteiro(109, 110));
    // Has to come before the reasons, whose text is searched by this type.
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    // A confirmation of protest has one answer in 295 in place of reason codes. The return below
    // keeps 319 onwards from being read as reasons. Any answer but "A" is described as refused.
    if (ocorrencia == confirmacaoDeProtesto) {
        const QChar resposta = linha.Letra(295);
        titulo.MotivoRejeicaoComando << resposta;
        titulo.DescricaoMotivoRejeicaoComando << (resposta == 'A' ? "A - Aceito" : "D - Desprezado");
        return;
    }
    // A simple collection has five codes, from 319 to 328, the other only the first.
    for (int de = 319; de <= (simples ? 327 : 319); de += 2) {
        const QString codigo = linha.Texto(de, de + 1);
        // The first code is noted whatever it holds, even "00", so each title gets at least one
        // reason here. The others count only when filled.
        if (de == 319 || (codigo != "00" && !codigo.trimmed().isEmpty()))
            AnotarMotivo(titulo, codigo, codigo);
    }
}

void TVEVaBancoSicredi::AnotarMotivo(TVEVaTitulo& titulo, const QString& codigo, const QString& procurado) const
{
    // Code and text are added together, so the same position in both lists speaks of the same
    // reason. The code is kept as the bank sent it, even when the text is searched under another,
    // as CNAB 240 does with "99".
    titulo.MotivoRejeicaoComando << codigo;
    titulo.DescricaoMotivoRejeicaoComando << CodMotivoTextoToDescricao(titulo.OcorrenciaOriginal.Tipo, procurado);
}

} // namespace velvora::boleto
