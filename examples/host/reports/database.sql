-- A year in the books of an invented wholesaler. Money is in cents. A statement ends with a semicolon at a line's end.

CREATE TABLE customers (
    id INTEGER PRIMARY KEY, name TEXT, contact TEXT, street TEXT, town TEXT, country TEXT,
    account TEXT AS (printf('C%05d', 20400 + id * 7))
);

INSERT INTO customers (name, contact, street, town, country) VALUES
    ('The Copper Kettle Rooms', 'Niamh Gallagher', '14 Chandler''s Row', 'Galway H91 X2C4', 'Ireland'),
    ('Café La Buganvilla', 'Inés Carrión', 'Calle del Almendro, 27', '41004 Sevilla', 'Spain'),
    ('Kaffeehaus Lindenblüte', 'Jörg Brandt', 'Gerberstraße 8', '04105 Leipzig', 'Germany'),
    ('Salon de thé Mirabelle', 'Élodie Marchand', '31 rue des Tisserands', '54000 Nancy', 'France'),
    ('Harbour Light Hotel', 'Declan Moore', '2 Pilot''s Walk', 'Kinsale P17 K8D2', 'Ireland'),
    ('Pastelaria Andorinha', 'João Teixeira', 'Rua dos Oleiros, 112', '3000-302 Coimbra', 'Portugal'),
    ('Hotel Mirador del Puerto', 'Álvaro Núñez', 'Paseo de los Faros, 3', '39004 Santander', 'Spain'),
    ('Teestube am Mühlbach', 'Katrin Vogel', 'Mühlgasse 19', '79098 Freiburg', 'Germany'),
    ('Épicerie des Quatre Vents', 'Mathieu Roux', '6 quai des Cordiers', '44000 Nantes', 'France'),
    ('Fennel Street Grocers', 'Aoife Brennan', '58 Fennel Street', 'Dublin D08 R6F3', 'Ireland'),
    ('Koffiebar De Zwaluw', 'Sanne de Wit', 'Touwslagersgracht 41', '2311 KP Leiden', 'Netherlands'),
    ('Tetería El Aljibe', 'Lucía Belmonte', 'Cuesta de los Tintes, 9', '18010 Granada', 'Spain'),
    ('Feinkost Rosenhof', 'Ulrike Sommer', 'Am Rosenhof 4', '23552 Lübeck', 'Germany'),
    ('Librairie-café Le Signet', 'Camille Perrin', '17 place aux Herbes', '38000 Grenoble', 'France'),
    ('Millrace Bakery', 'Ciarán Walsh', '9 Millrace Lane', 'Kilkenny R95 T4W7', 'Ireland'),
    ('Casa de Chá Camélia', 'Marta Figueiredo', 'Largo das Camélias, 5', '4700-309 Braga', 'Portugal'),
    ('Colmado Tres Olivos', 'Pau Ferrer', 'Carrer dels Boters, 22', '17004 Girona', 'Spain'),
    ('Hotel Drei Kraniche', 'Stefan Albrecht', 'Uferpromenade 60', '78462 Konstanz', 'Germany'),
    ('Theehuis Het Kompas', 'Joris Bakker', 'Zeilmakersstraat 12', '8011 MV Zwolle', 'Netherlands'),
    ('Auberge du Vieux Tilleul', 'Hélène Fabre', '3 chemin du Lavoir', '21200 Beaune', 'France'),
    ('Blackthorn Books and Coffee', 'Orla Keane', '21 Abbey Close', 'Sligo F91 N3P5', 'Ireland'),
    ('Obrador Santa Brígida', 'Nuria Sáez', 'Plaza del Grano, 11', '24003 León', 'Spain'),
    ('Mercearia do Farol', 'Rui Amaral', 'Travessa do Farol, 30', '8000-268 Faro', 'Portugal'),
    ('Bakkerij Morgenster', 'Femke Visser', 'Korenbrug 7', '6511 PB Nijmegen', 'Netherlands');

CREATE TABLE products (
    id INTEGER PRIMARY KEY, code TEXT, name TEXT, pack TEXT, category TEXT, price INTEGER, next_price INTEGER
);

INSERT INTO products (code, name, pack, category, price, next_price) VALUES
    ('T-101', 'Quayside Breakfast', '1 kg', 'Black tea', 2150, 2150),
    ('T-104', 'Assam Golden Tip', '1 kg', 'Black tea', 3480, 3590),
    ('T-110', 'Darjeeling First Flush', '500 g', 'Black tea', 4620, 4850),
    ('T-115', 'Earl Grey Blue Flower', '1 kg', 'Black tea', 2790, 2790),
    ('T-201', 'Sencha Uji', '500 g', 'Green tea', 3150, 3280),
    ('T-206', 'Jasmine Pearls', '500 g', 'Green tea', 3940, 3940),
    ('T-212', 'Ceremonial Matcha', '100 g', 'Green tea', 2475, 2690),
    ('T-218', 'Gunpowder Mint', '1 kg', 'Green tea', 1980, 1980),
    ('H-301', 'Camomile Flowers', '500 g', 'Infusions', 1425, 1425),
    ('H-305', 'Rooibos Vanilla', '1 kg', 'Infusions', 1860, 1790),
    ('H-309', 'Lemon and Ginger', '500 g', 'Infusions', 1290, 1290),
    ('K-401', 'Harbour Espresso', '1 kg', 'Coffee', 1895, 1995),
    ('K-404', 'Ethiopia Guji', '1 kg', 'Coffee', 2860, 3040),
    ('K-407', 'Colombia Huila', '1 kg', 'Coffee', 2440, 2560),
    ('K-411', 'Sumatra Gayo', '1 kg', 'Coffee', 2575, 2575),
    ('K-420', 'Peru Decaffeinated', '1 kg', 'Coffee', 2310, 2310);

CREATE TABLE invoices (id INTEGER PRIMARY KEY, customer INTEGER REFERENCES customers, issued TEXT, paid INTEGER);

-- A line keeps the unit price it was invoiced at: a product's new price is for the invoices to come.
CREATE TABLE invoice_lines (
    invoice INTEGER REFERENCES invoices, product INTEGER REFERENCES products, quantity INTEGER, discount INTEGER,
    price INTEGER, PRIMARY KEY (invoice, product)
);

-- The orders come from arithmetic and not from random(), so that they are the same for everyone.
WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 96)
INSERT INTO invoices
SELECT n, 1 + (n * 7 + n / 25) % 24, date('2025-01-02', '+' || (n * 37 / 10) || ' days', 'weekday ' || (1 + n % 5)),
       n < 88 AND n NOT IN (58, 71, 76, 79, 83)
FROM numbers;

INSERT INTO invoice_lines
SELECT i.id, p.id, 2 * (1 + (i.id * i.id + p.id * 11 + i.id * p.id) % 13), max(0, (i.id + p.id * p.id) % 7 - 4) * 5,
       p.price
FROM invoices i, products p
WHERE (i.id * 31 + p.id * p.id * 17 + i.id * p.id * 7) % 23 < 11 + i.id % 7;

CREATE VIEW sales AS
SELECT l.*, (l.quantity * l.price * (100 - l.discount) + 50) / 100 AS amount
FROM invoice_lines l;

CREATE VIEW invoice_totals AS
SELECT *, (net * vat_rate + 50) / 100 AS vat
FROM (SELECT i.*, printf('INV-25-%04d', i.id) AS number, date(i.issued, '+30 days') AS due,
             iif(c.country = 'Ireland', 23, 0) AS vat_rate, (SELECT sum(amount) FROM sales WHERE invoice = i.id) AS net
      FROM invoices i JOIN customers c ON c.id = i.customer);

CREATE TABLE letters (language TEXT PRIMARY KEY, body TEXT);

-- A text that runs over a page's end is set line by line, so the paragraphs are parted by empty lines, not by margins.
INSERT INTO letters VALUES ('en', 'Thank you for another year of your custom. Before the new season begins we would
like to tell you how the harvests went, what that means for our prices from <b>1 March 2026</b>, and what we are
changing in the way that we deliver to you.<br><br>

<b><font color="#1f4d3f">The harvests</font></b><br>
It was a year of small crops and fine leaf. A dry spring held back the first flush in Darjeeling, and the gardens that we
buy from picked about a fifth less than usual. What they did pick is the best that we have tasted in a decade: light in
the cup, with the <i>muscatel</i> note that your guests ask for by name. In Uji the demand for matcha has again outrun
the stone mills, and we have secured our share only by ordering a full year ahead.<br><br>

Coffee tells a similar story. Our partners in Guji and Huila had good cherries but paid far more for labour and for
freight. We have bought from both co-operatives for eleven years, at a price agreed before the picking starts, and we do
not mean to change that. Rooibos is the happy exception: after two wet winters in the Cederberg there is plenty of it,
and <b>its price comes down</b>.<br><br>

<b><font color="#1f4d3f">What stays the same</font></b><br>
Half of our list does not change at all, and that includes <i>Quayside Breakfast</i> and <i>Earl Grey Blue Flower</i>,
the two teas that most of you pour every day. Your terms remain thirty days from the date of the invoice, and any
discount that we have agreed with you carries over. Every order that reaches us by <u>28 February</u> is charged at
today''s prices, even if you ask us to deliver it as late as the end of April.<br><br>

<b><font color="#1f4d3f">Deliveries and packaging</font></b><br>
From the spring we will roast on Mondays and Thursdays instead of once a week, so that no coffee leaves the quay more
than three days old. Orders placed before noon go out on the same day, and carriage is free from
<b>€250</b> instead of €300. Our kilo bags are changing to a paper that can be recycled with cardboard. They keep their
contents fresh for just as long, but they like damp less than the old ones did, so please store them off the floor and
away from the steam of the kitchen. Tins that you send back with our driver are washed, refilled and credited to your
account at two euros each.<br><br>

<b><font color="#1f4d3f">Come and taste</font></b><br>
The new season''s teas arrive in the second week of April, and we would be glad to see you and your staff at the
warehouse for a morning of tasting. Our buyers will bring samples from every garden on the list, along with a few that
are not on it yet, and our roaster will help you to set your grinders for the new espresso. If Cork is too far to come,
tell us, and we will send the tasting box to you <i>free of charge</i>.<br><br>

The prices that change are set out below, for each pack and before tax. If any of them causes you difficulty, please
ring me. We would much rather find you another tea than lose your company.');

INSERT INTO letters VALUES ('es', 'Gracias por confiar en nosotros un año más. Antes de que empiece la temporada
queremos contarle cómo han ido las cosechas, qué supone eso para nuestros precios a partir del <b>1 de marzo de 2026</b>
y qué va a cambiar en nuestra forma de servirle.<br><br>

<b><font color="#1f4d3f">Las cosechas</font></b><br>
Ha sido un año de cosechas cortas y hoja excelente. Una primavera seca retrasó el primer brote en Darjeeling, y los
jardines a los que compramos recogieron una quinta parte menos de lo habitual. Lo que recogieron es lo mejor que hemos
catado en una década: ligero en taza y con esa nota de <i>moscatel</i> que sus clientes piden por su nombre. En Uji la
demanda de matcha ha vuelto a superar a los molinos de piedra, y solo hemos asegurado nuestra parte encargándola con un
año de antelación.<br><br>

Con el café ocurre algo parecido. Nuestros socios de Guji y del Huila tuvieron buena cereza, pero pagaron mucho más por
la mano de obra y el flete. Compramos a ambas cooperativas desde hace once años, a un precio pactado antes de la
recolección, y no pensamos cambiarlo. El rooibos es la feliz excepción: tras dos inviernos lluviosos en el Cederberg
abunda, y <b>su precio baja</b>.<br><br>

<b><font color="#1f4d3f">Lo que no cambia</font></b><br>
La mitad de nuestro catálogo mantiene su precio, incluidos <i>Quayside Breakfast</i> y <i>Earl Grey Blue Flower</i>, los
dos tés que más se sirven a diario. El plazo de pago sigue siendo de treinta días desde la fecha de la factura, y se
conservan los descuentos acordados. Todo pedido que recibamos hasta el <u>28 de febrero</u> se cobrará a los precios
actuales, aunque nos pida que lo entreguemos a finales de abril.<br><br>

<b><font color="#1f4d3f">Entregas y envases</font></b><br>
A partir de la primavera tostaremos los lunes y los jueves, y no una vez por semana, de modo que ningún café saldrá del
muelle con más de tres días. Los pedidos hechos antes del mediodía salen en el día, y los portes son gratuitos desde
<b>250 €</b> en lugar de 300 €. Las bolsas de kilo pasan a ser de un papel que se recicla con el cartón. Conservan igual
de bien, pero toleran peor la humedad, así que le rogamos que las guarde en alto y lejos del vapor de la cocina. Las
latas que nos devuelva con el repartidor se lavan, se rellenan y se abonan en su cuenta a dos euros cada una.<br><br>

<b><font color="#1f4d3f">Venga a catar</font></b><br>
Los tés de la nueva temporada llegan la segunda semana de abril, y nos encantaría recibirle con su equipo en el almacén
para una mañana de cata. Nuestros compradores traerán muestras de todos los jardines del catálogo, y de alguno que aún
no figura en él, y nuestro tostador le ayudará a ajustar los molinillos al nuevo espresso. Si Cork le queda lejos,
díganoslo y le enviaremos la caja de cata <i>sin cargo alguno</i>.<br><br>

A continuación figuran los precios que cambian, por envase y sin impuestos. Si alguno le supone un problema, llámeme,
por favor. Preferimos mil veces buscarle otro té a perder su compañía.');
